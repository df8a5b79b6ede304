/*
 * Keeps a UTF-8 string and a caret counted in characters, and edits both from the frame's input
 * events. Text set as a whole goes through Apply and typed text through Insert; both pass it
 * through Filter. After a change UpdateDisplay copies the string to the text component, switches
 * the placeholder and places the caret, and only then do value listeners run. Positions are kept
 * in characters and turned into byte offsets where the string is cut.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Stage {
namespace {

// In UTF-8 the second and later bytes of a character have 10 as their top two bits, which is what
// the mask tests.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Counts the bytes that start a character, so "é" stored in two bytes counts once. A combining
// mark has its own start byte and counts separately.
std::size_t CharCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

/// The byte offset of character `index` (the end for an index past it).
std::size_t ByteOffset(const std::string& s, std::size_t index) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Only start bytes advance the count. In "aéb", index 1 gives byte 1 and index 2 gives
        // byte 3, because é fills bytes 1 and 2.
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        if (chars == index) return i;
        ++chars;
    }
    return s.size();
}

/// Splits UTF-8 text into characters.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A continuation byte at the very start has nothing to join, so it opens an entry of its
        // own; calling back() on the empty list would be undefined.
        if (!IsContinuation(static_cast<unsigned char>(s[i])) || out.empty())
            out.emplace_back(1, s[i]);
        else
            out.back() += s[i];
    }
    return out;
}

}  // namespace

void InputField::OnSetUp() {
    Selectable::OnSetUp();
    SceneObject* caret = SceneObject::Create("Caret", &Owner());
    caret->SetLayer(Owner().Layer());
    auto& rect = caret->ReplaceTransform<UiRect>();
    rect.SetSizeDelta({2, 20});
    Image* image = caret->AddComponent<Image>();
    // The caret lies over the field and must not take the clicks meant for it.
    image->SetRaycastTarget(false);
    image->SetColor(Color::Black());
    // Starts hidden; PlaceCaret switches it on and off from here on.
    image->SetEnabled(false);
    _caretImage = image;
    Apply(Filter(_text, 0), false);
    UpdateDisplay();
}

// Returns the part of the text that may be inserted at character insertAt, without changing the
// field. The current _text counts towards the limit and the one-dot, one-minus rules: with "abc"
// and a limit of 5, typing "xyz" yields "xy".
std::string InputField::Filter(const std::string& text, std::size_t insertAt) const {
    std::string out;
    std::size_t existing = CharCount(_text);
    const std::size_t before = ByteOffset(_text, insertAt);
    bool hasDot = _text.find('.') != std::string::npos;
    bool hasMinus = !_text.empty() && _text[0] == '-';
    std::size_t position = insertAt;
    for (const std::string& ch : Characters(text)) {
        if (_limit > 0 && existing >= static_cast<std::size_t>(_limit)) break;
        if (ch == "\n" || ch == "\r") continue;  // one line
        if (_contentType != ContentType::Standard) {
            // A character of several bytes becomes '\0', which fails all three tests below and is
            // dropped.
            const char c = ch.size() == 1 ? ch[0] : '\0';
            const bool digit = c >= '0' && c <= '9';
            // position counts accepted characters only, so a minus passes only as the first one
            // inserted at the front. Into an empty field, "1-2" as an integer gives "12" and
            // "1.2.3" as a decimal gives "1.23".
            const bool minus = c == '-' && position == 0 && !hasMinus && (before == 0);
            const bool dot = _contentType == ContentType::DecimalNumber && c == '.' && !hasDot;
            if (!digit && !minus && !dot) continue;
            hasDot = hasDot || dot;
            hasMinus = hasMinus || minus;
        }
        out += ch;
        ++existing;
        ++position;
    }
    return out;
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    UpdateDisplay();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    UpdateDisplay();
}

void InputField::SetText(const std::string& text) {
    Apply(text, true);
}
void InputField::SetTextWithoutNotify(const std::string& text) {
    Apply(text, false);
}

// text is taken by value because SetContentType passes _text itself, which is cleared below before
// the filter reads its argument.
void InputField::Apply(std::string text, bool notify) {
    // Re-filter the whole text as if typed into an empty field.
    const std::string old = _text;
    // Filter reads _text, so it must be empty here; otherwise the old text would use up the limit
    // and its dot or minus would block the new one.
    _text.clear();
    _text = Filter(text, 0);
    _caret = std::min(_caret, CharCount(_text));
    if (_focused) _caret = CharCount(_text);
    UpdateDisplay();
    // The filtered result is compared, so a new text that filters down to the old one raises no
    // event.
    if (notify && _text != old) _onValueChanged.Invoke(_text);
}

void InputField::Insert(const std::string& typed) {
    const std::string accepted = Filter(typed, _caret);
    if (accepted.empty()) return;
    // The byte offset must be taken before the caret moves past the new characters.
    _text.insert(ByteOffset(_text, _caret), accepted);
    _caret += CharCount(accepted);
    UpdateDisplay();
    _onValueChanged.Invoke(_text);
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit becomes 0, which means unlimited.
    _limit = std::max(0, limit);
    if (_limit > 0 && CharCount(_text) > static_cast<std::size_t>(_limit))
        Apply(_text.substr(0, ByteOffset(_text, static_cast<std::size_t>(_limit))), true);
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    // The text already there must obey the new type: "12a.5" becomes "125" under IntegerNumber,
    // and listeners are told.
    Apply(_text, true);
}

void InputField::SetCaretPosition(std::size_t position) {
    _caret = std::min(position, CharCount(_text));
    // Restarting the blink shows the caret at once in its new place.
    _blinkStart = static_cast<float>(Engine::Current().UnscaledTime());
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || _focused) return;
    // Set before the selection changes, so that a call back into this method during selection
    // returns at the first check.
    _focused = true;
    _caret = CharCount(_text);
    _blinkStart = static_cast<float>(Engine::Current().UnscaledTime());
    if (EventSystem* system = EventSystem::Current(); system && system->SelectedObject() != &Owner())
        system->SetSelectedObject(&Owner());
    UpdateDisplay();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    EndEdit();
}

// Focus is dropped before listeners run, so one that calls DeactivateInputField does not end the
// edit twice. _endedThisFrame stops OnSubmit from reopening the field with the same Enter.
void InputField::EndEdit() {
    _focused = false;
    _endedThisFrame = true;
    UpdateDisplay();
    _onEndEdit.Invoke(_text);
}

bool InputField::CaretVisible() const {
    if (!_focused) return false;
    if (_blinkRate <= 0) return true;
    const float elapsed = static_cast<float>(Engine::Current().UnscaledTime()) - _blinkStart;
    const float period = 1.0f / _blinkRate;
    // The caret shows for the first half of each period. At 1.7 blinks per second the period is
    // about 0.59 s, so it is on for about 0.29 s.
    return std::fmod(std::max(0.0f, elapsed), period) < period * 0.5f;
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& data) {
    if (!_focused) return;
    for (const InputEvent& event : Engine::Current().Input().ThisFrame()) {
        // Enter, Escape or a listener may end editing partway through the list; the remaining
        // events are then ignored.
        if (!_focused) break;
        if (event.kind == InputEventKind::Text) {
            Insert(event.text);
            continue;
        }
        if (event.kind != InputEventKind::KeyDown) continue;
        // Counted afresh for each key, since earlier events in the same frame may have changed the
        // text.
        const std::size_t count = CharCount(_text);
        switch (event.key) {
            case Key::Backspace:
                if (_caret > 0) {
                    // Both ends are character boundaries, so a multi-byte character goes as a
                    // whole: in "aé" with the caret at 2, two bytes are erased from byte 1.
                    const std::size_t from = ByteOffset(_text, _caret - 1);
                    _text.erase(from, ByteOffset(_text, _caret) - from);
                    --_caret;
                    UpdateDisplay();
                    _onValueChanged.Invoke(_text);
                }
                break;
            case Key::Delete:
                if (_caret < count) {
                    // The character after the caret goes, so the caret keeps its position.
                    const std::size_t from = ByteOffset(_text, _caret);
                    _text.erase(from, ByteOffset(_text, _caret + 1) - from);
                    UpdateDisplay();
                    _onValueChanged.Invoke(_text);
                }
                break;
            case Key::Left:
                _caret = _caret > 0 ? _caret - 1 : 0;
                break;
            case Key::Right:
                _caret = std::min(count, _caret + 1);
                break;
            case Key::Home:
                _caret = 0;
                break;
            case Key::End:
                _caret = count;
                break;
            case Key::Enter:
                // Submit listeners run while the field is still focused, ahead of the end-edit
                // listeners.
                _onSubmit.Invoke(_text);
                EndEdit();
                break;
            case Key::Escape:
                // Escape keeps the typed text; it differs from Enter only in not raising the
                // submit event.
                EndEdit();
                break;
            default:
                break;
        }
        // Any key press, even one not handled above, restarts the blink, so the caret stays
        // visible while it moves.
        _blinkStart = static_cast<float>(Engine::Current().UnscaledTime());
    }
    data.Use();
}

void InputField::OnSubmit(BaseEventData& data) {
    // Enter while editing was handled with the typed keys; Enter or Space on the selected field
    // starts editing.
    if (_focused || _endedThisFrame) return;
    ActivateInputField();
    data.Use();
}

void InputField::OnDeselect(BaseEventData& data) {
    Selectable::OnDeselect(data);
    DeactivateInputField();
}

// The flag lasts until here so that OnSubmit can see it earlier in the frame. The caret is placed
// again each frame because blinking and layout change without any edit.
void InputField::OnAfterFrame() {
    _endedThisFrame = false;
    PlaceCaret();
}

void InputField::UpdateDisplay() {
    if (Text* text = _textComponent.Get()) text->SetText(_text);
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
    PlaceCaret();
}

void InputField::PlaceCaret() {
    Image* caret = _caretImage.Get();
    if (caret == nullptr) return;
    const bool visible = CaretVisible();
    // Set before the text check, so without a text component the caret still blinks, at its last
    // place.
    caret->SetEnabled(visible);
    Text* text = _textComponent.Get();
    if (!visible || text == nullptr) return;
    // Just after the glyph before the caret, else at the start of the first line.
    const TextLayoutResult layout = text->Layout(1.0f);
    const std::size_t byte = ByteOffset(_text, _caret);
    const Rect area = text->LocalRect();
    // With no glyphs these defaults stand: the left edge of the text's rectangle, at half its
    // height.
    float x = area.x, y = area.y + area.height * 0.5f;
    float height = static_cast<float>(text->FontSize());
    for (const LaidGlyph& g : layout.glyphs) {
        // Each glyph that starts before the caret's byte moves x to its right edge, so the last
        // one wins. In "ab" with the caret at 1, a sets x and b leaves it alone; with the caret at
        // 0, the first glyph's left edge is used.
        if (g.byteOffset < byte) {
            x = g.max.x;
            y = (g.min.y + g.max.y) * 0.5f;
        } else if (byte == 0 || x == area.x) {
            x = g.min.x;
            y = (g.min.y + g.max.y) * 0.5f;
            break;
        }
    }
    // The glyph position is local to the text, while the caret is a child of the field, so it goes
    // through world space to allow for any offset or scale between them.
    const Vec3 world = text->GetTransform().LocalToWorld().TransformPoint({x, y, 0});
    const Vec3 local = GetTransform().WorldToLocal().TransformPoint(world);
    auto* rect = dynamic_cast<UiRect*>(&caret->GetTransform());
    if (rect == nullptr) return;
    rect->SetSizeDelta({2, height});
    rect->SetLocalPosition({local.x + 1, local.y, 0});
}

}  // namespace Stage
