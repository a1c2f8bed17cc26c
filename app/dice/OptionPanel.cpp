/*
 * Passes a changed pool to the registered callback, if one is set.
 */
#include "app/dice/OptionPanel.h"

namespace NoctavisTools {

void OptionPanel::NotifyChange(const RollData& rollData) {
    if (_onOptionChanged) _onOptionChanged(rollData);
}

}  // namespace NoctavisTools
