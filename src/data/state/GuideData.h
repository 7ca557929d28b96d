#pragma once
// View of the finished guide steps (1001 first stage, 1201 merge, 1301 talents).
#include <vector>

namespace Veltrix::Data {

class GuideData {
public:
    void SaveGuidStep(int step);
    void SetFirstGuidePassTime(float time);
    std::vector<int>* GetPassedGuides();
    void ClearAllGuides();
    bool DoesFirstGuideStagePassed() const { return Has(1001); }
    bool DoesMergeGuidePassed() const { return Has(1201); }
    bool DoesTianFuGuidePassed() const { return Has(1301); }

private:
    bool Has(int step) const;
};

}  // namespace Veltrix::Data
