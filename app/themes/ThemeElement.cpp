/*
 * Ties a themed element's lifetime to its registration with the theme holder; without a manager,
 * registration is skipped but painting still happens.
 */
#include "app/themes/ThemeElement.h"

#include "app/shell/ApplicationManager.h"
#include "app/themes/ApplicationThemeData.h"

namespace NoctavisTools {

namespace {

ApplicationThemeData* Holder() {
    ApplicationManager* manager = ApplicationManager::Instance();
    return manager ? manager->applicationTheme() : nullptr;
}

}  // namespace

void ThemeElement::Awake() {
    // Comes first because Repaint calls UpdateTheme, which needs the target.
    FindTarget();
    if (ApplicationThemeData* holder = Holder()) holder->AddThemeData(this);
    Repaint();
}

void ThemeElement::OnDestroy() {
    if (ApplicationThemeData* holder = Holder()) holder->RemoveThemeData(this);
}

void ThemeElement::Repaint() { UpdateTheme(ApplicationManager::GetTheme()); }

}  // namespace NoctavisTools
