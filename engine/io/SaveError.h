#pragma once
// The one error of the save file: whatever goes wrong reading or writing a save
// (wrong password, damaged or cut file, a value of the wrong shape, the disk)
// arrives as this type with a plain message. The password never appears in it.
#include <stdexcept>
#include <string>

namespace engine {

class SaveFileError : public std::runtime_error {
public:
    enum class Kind {
        Unreadable,  // not a save, cut short, damaged, or another password
        BadValue,    // decrypted, but a stored value does not fit its type
        MissingKey,  // a plain load of a key the file does not hold
        Io,          // the disk refused (open, write, sync, rename)
        BadName,     // a file name that would leave the save folder
    };
    SaveFileError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

}  // namespace engine
