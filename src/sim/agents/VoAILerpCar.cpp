// The car's troubles, repair steps and looks, as the mover, the route and the
// stops reach them. A car here has no troubles and no rig: it drives its route
// as it is, every repair branch is the first one and every station may serve it.
#include "sim/agents/VoAILerp.h"

namespace VoWork {

void VoAILerp::SetUpCarRig() {}
void VoAILerp::SubscribeCarRepair() {}
void VoAILerp::UnsubscribeCarRepair() {}
void VoAILerp::CarRepairStep() {}
void VoAILerp::CreateTroubleWidget() {}

void VoAILerp::InitCarTrouble() {
    carRepairTypes.clear();
    myTroublesStateDic.clear();
    IsRepairEnable = true;
}

void VoAILerp::ClearCarTrouble() {
    carRepairTypes.clear();
    myTroublesStateDic.clear();
}

int VoAILerp::GetNextTargetGroupIndex() { return 0; }

std::vector<int> VoAILerp::GetNextTargetGroupList() { return {0, 1, 2, 3}; }

bool VoAILerp::YqgIsBad() const { return false; }
bool VoAILerp::IsBadMove() const { return false; }

void VoAILerp::PlayCarMove() {
    if (animator) animator->SetTrigger("Move");
}

void VoAILerp::PlayCarIdle() {
    if (animator) animator->SetTrigger("Idle");
}

}  // namespace VoWork
