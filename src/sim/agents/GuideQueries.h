#pragma once
// The guide as the simulation asks it: the run's GuideQueries seam, which the
// guide layer binds at start-up (it answers from the scene's guide manager).
namespace VoWork {

struct Guide {
    static bool IsGuiding();
    static bool DoseNeedGuid();
    static bool DoseCloseAIPool();
};

}  // namespace VoWork
