#pragma once
// The agent kinds. The save stores them by number (CarSaveData::aiName); the
// name of a member is also the first part of its model's resource name
// ("Prefabs/AI/" + name + skin number), so the names come with the type.
#include "core/EnumCache.h"

#define SG_AI_ENUM_LIST(X) \
    X(None, 0) X(TestPassenger, 1) X(TestMan, 2) X(TestWoman, 3) X(TestDog, 4) X(TestCat, 5) \
    X(TestCar, 6) X(TestBus, 7) X(TestPlane, 8) X(TestShip, 9) X(TestTrain, 10) X(TestPeople, 11) \
    X(TestAI, 12) X(JCar, 13) X(TestNewMan, 14) X(TestNewWoman, 15) X(TestLaJi, 16) \
    X(TestYanWu, 17) X(Passenger, 20) X(PassengerDrunk, 21) X(Worker, 22) X(Customer, 23) \
    X(ChangZhang, 24) X(FuWuYuan, 25) X(TuanGouMan, 26) X(TuHao, 27) X(RobotZuiJiu, 31) \
    X(RobotQingJie, 32) X(RobotWeiXiu, 33) X(CarSuv1, 41) X(CarSuv2, 42) X(CarSuv3, 43) \
    X(CarSuv4, 44) X(CarPk1, 45) X(CarPk2, 46) X(CarPk3, 47) X(CarPk4, 48) X(CarJc1, 49) \
    X(CarJc2, 50) X(CarJc3, 51) X(CarJc4, 52) X(CarPc1, 53) X(CarPc2, 54) X(CarPc3, 55) \
    X(CarPc4, 56) X(CarAE86, 57) X(CarBFC, 58) X(CarHDWL, 59) X(CarRZSG, 60) X(CarTHC, 61) \
    X(CarTuanGou, 62) X(VIPMan, 90) X(VIPTuNvLang, 91) X(CarJc5, 92) X(CarJc6, 93) X(CarJc7, 94) \
    X(CarJc8, 95) X(CarPc5, 96) X(CarPc6, 97) X(CarPc7, 98) X(CarPc8, 99) X(GuideCar, 101) \
    X(GuideCar2, 102) X(GuideRobotQingJie, 103) X(GuideCustomer, 104) X(GuidePassenger, 105) \
    X(CarPk5, 106) X(CarPk6, 107) X(CarPk7, 108) X(CarPk8, 109) X(CarSuv5, 110) X(CarSuv6, 111) \
    X(CarSuv7, 112) X(CarSuv8, 113) X(CarBJDWL, 114) X(CarBMC, 115) X(CarLBJN, 116) X(Car5A, 117) \
    X(CarLYC, 118) X(CarYN, 119)

namespace VoWork {

enum class AIEnum : int { SG_AI_ENUM_LIST(SG_ENUM_MEMBER) };

}  // namespace VoWork

SG_ENUM_TRAITS(VoWork::AIEnum, SG_AI_ENUM_LIST, false);
