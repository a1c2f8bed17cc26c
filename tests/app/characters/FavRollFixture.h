#pragma once
// The favourite roll editor in the running app, as a form would hold it: in place of the
// start view, inside a column laid out by a vertical layout, over the themed background
// and under the app's popups. Input goes through the real event system.

#include <memory>
#include <string>
#include <vector>

#include "app/characters/DeletableFavoriteFixedRoll.h"
#include "app/characters/DeletableFavoriteStatRoll.h"
#include "app/characters/FavRollTemplates.h"
#include "app/characters/ManageFavRollView.h"
#include "engine/core/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "tests/app/PopupQueries.h"
#include "tests/app/shell/AppFixture.h"

namespace NoctavisTools::Testing {

class FavRollFixture : public AppFixture {
protected:
    static constexpr int KEYPAD_ENTER = 271;
    static constexpr int ESCAPE = 27;

    // The app, its start view put aside, and an empty editor in a column 16 units in
    // from the sides of the views' container.
    ManageFavRollView& Open() {
        Start();
        activeView().element().SetActive(false);
        Engine::Element& form = Find("Screen/Views").AddChild("Form");
        form.Stretch();
        auto& column = form.AddComponent<Engine::VerticalLayoutGroup>();
        column.SetPadding({16.f, 16.f, 12.f, 12.f});
        column.SetSpacing(12.f);
        column.SetChildControlSize(true, true);
        column.SetChildForceExpand(true, false);
        _form = &form;
        _view = Must(BuildManageFavRollView(form).GetComponent<ManageFavRollView>());
        return *_view;
    }
    ManageFavRollView& view() { return Must(_view.get()); }

    std::vector<DeletableFavoriteRoll*> Rows() { return view().deletableFavoriteRolls(); }
    template <class Row>
    Row& RowAt(size_t index) {
        auto rows = Rows();
        if (index >= rows.size()) ADD_FAILURE() << "no row " << index;
        return Must(index < rows.size() ? dynamic_cast<Row*>(rows[index]) : nullptr);
    }

    // --- input ---
    void Tap(const Engine::Element& e) {
        backend().Tap(e.screenRect().center());
        backend().RunFrame();
    }
    void Tap(const Engine::Component& c) { Tap(c.element()); }
    void PressKey(int code) {
        backend().PressKey(static_cast<Engine::KeyCode>(code));
        backend().RunFrame();
    }
    // Taps the add button, then the popup's answer (0 stat roll, 1 fixed roll, 2 cancel).
    void AddRowByTap(int answer) {
        Tap(Must(view()._addFavRollButton.get()));
        TapAnswer(answer);
    }
    // Replaces the row's name by typing, as a player would.
    void TypeName(DeletableFavoriteRoll& row, const std::string& name) {
        Engine::InputField& field = Must(Must(row._validateInputField.get()).inputField());
        Tap(field.element());
        backend().PressKey(Engine::KeyCode::A, Engine::MODIFIER_CTRL);
        backend().PressKey(Engine::KeyCode::Backspace);
        if (!name.empty()) backend().TypeText(name);
        backend().PressKey(Engine::KeyCode::Return);
        backend().RunFrame();
    }
    void TapDelete(DeletableFavoriteRoll& row) { Tap(Must(row._deleteButton.get())); }
    // A tap on the fixed row's slider where it reads `value`.
    void TapSliderAt(DeletableFavoriteFixedRoll& row, float value) {
        Engine::Slider& slider = Must(Must(row._diceLocalizedVyrSlider.get())._slider.get());
        const Engine::Rect r = Must(Must(slider.handleRect()).parent()).screenRect();
        const float t = (value - slider.minValue()) / (slider.maxValue() - slider.minValue());
        backend().Tap({r.x + r.width * t, r.y + r.height / 2.f});
        backend().RunFrame();
    }
    // Opens a choice field, scrolls its popup to the line showing `text`, taps it and confirms.
    void Choose(CharacterStatSelection::Dropdown& field, const std::string& text) {
        Tap(Must(field._button.get()));
        auto* popup = dynamic_cast<VyrUI::Popup::VyrPopupDropdown*>(TopPopup());
        const std::vector<std::string> lines = TopLines();
        for (size_t i = 0; popup && i < lines.size(); ++i) {
            if (lines[i] != text) continue;
            Engine::Element& line = Must(popup->GetLine(static_cast<int>(i))).element();
            const Engine::Element& viewport = Must(Must(line.parent()).parent());
            for (int step = 0; step < 100; ++step) {
                const Engine::Rect shown = viewport.screenRect(), at = line.screenRect();
                if (at.y >= shown.y && at.yMax() <= shown.yMax()) break;
                backend().Scroll(shown.center(), {0.f, at.y < shown.y ? 1.f : -1.f});
            }
            Tap(line);
            TapAnswer(0);
            return;
        }
        ADD_FAILURE() << "no line " << text;
        TapAnswer(1);
    }
    // The lines a choice field offers, read from its popup, which is then cancelled.
    std::vector<std::string> Offered(CharacterStatSelection::Dropdown& field) {
        Tap(Must(field._button.get()));
        std::vector<std::string> lines = TopLines();
        TapAnswer(1);
        return lines;
    }

    // --- popups ---
    static int OpenPopups() { return PopupQueries::OpenPopups(); }
    static VyrUI::Popup::VyrPopupBase* TopPopup() { return PopupQueries::TopPopup(); }
    static std::vector<std::string> TopLines() { return PopupQueries::TopLines(); }
    void TapAnswer(int index) {
        VyrUI::Popup::VyrPopupBase* popup = TopPopup();
        if (!popup) return ADD_FAILURE() << "no popup";
        Tap(Must(popup->GetButton(index)).element());
    }

    // --- reading ---
    static float Alpha(const DeletableFavoriteStatRoll& row) {
        return Must(Must(row._applyColorAlpha.get())._image.get()).color().a;
    }
    static bool NameShownValid(const DeletableFavoriteRoll& row) { return Must(row._validateInputField.get()).validText(); }

    Engine::Element* _form = nullptr;
    Engine::Handle<ManageFavRollView> _view;
};

}  // namespace NoctavisTools::Testing
