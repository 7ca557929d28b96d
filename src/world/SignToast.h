#pragma once
// The toast that confirms a service call (BlackToastView with the sign type as
// its data).
#include "world/EffectEnums.h"

void ShowSignToast(TouchableSignEnum signType);
