#pragma once
// View of the saved sound switches.

namespace Veltrix::Data {

class AudioData {
public:
    bool GetSystemSEStatus() const;
    bool GetSystemBGMStatus() const;
};

}  // namespace Veltrix::Data
