#pragma once
// The kinds of the scene's touchable signs: litter, repair, drunk, the guide's
// litter. Their sprites and colours live with the scene's effects; the toast of
// a service call shows one.
#include "core/EnumCache.h"

#define SG_TOUCHABLE_SIGN_LIST(X) X(None, 0) X(LaJi, 1) X(WeiXiu, 2) X(ZuiJiu, 3) X(GuideLaJi, 10)
enum class TouchableSignEnum : int { SG_TOUCHABLE_SIGN_LIST(SG_ENUM_MEMBER) };
SG_ENUM_TRAITS(TouchableSignEnum, SG_TOUCHABLE_SIGN_LIST, false);
