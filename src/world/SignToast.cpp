/*
 * Boxes the sign type in std::any, so a reader of the toast's data must any_cast to exactly
 * TouchableSignEnum, not to int.
 */
#include "world/SignToast.h"

#include <any>

#include "ui/Toasts.h"
#include "ui/UIManager.h"

void ShowSignToast(TouchableSignEnum signType) {
    Veltrix::UI::UIManager::Show<BlackToastView>(std::any(signType), {});
}
