#pragma once
// A view whose screen is not built yet: it shows its name as its title.

#include "app/shell/BaseView.h"

namespace NoctavisTools {

class EmptyView : public BaseView {
public:
    explicit EmptyView(NoctavisView view = NoctavisView::Unknown) : _view(view) {}
    NoctavisView noctavisView() const override { return _view; }

private:
    NoctavisView _view;
};

}  // namespace NoctavisTools
