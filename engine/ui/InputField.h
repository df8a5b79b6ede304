#pragma once
// InputField: an editable one-line text. A click focuses it; while focused it takes the frame's
// committed text and editing keys (Backspace, Delete, Left, Right, Home, End), shows a blinking
// caret, and ends editing on Enter (submit) or when another object is selected. The text child
// shows the text; the placeholder shows while the text is empty.

#include <cstddef>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Stage {

class Text;
class Image;

enum class ContentType { Standard, IntegerNumber, DecimalNumber };

class InputField : public Selectable,
                   public PointerClickHandler,
                   public UpdateSelectedHandler,
                   public SubmitHandler {
public:
    const std::string& GetText() const { return _text; }
    /// Filters by content type and limit; listeners hear only real changes.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    /// Characters (not bytes) allowed; 0 is unlimited.
    int CharacterLimit() const { return _limit; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);

    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();
    /// Caret place in characters from the start.
    std::size_t CaretPosition() const { return _caret; }
    void SetCaretPosition(std::size_t position);
    /// Blinks per second; 0 keeps the caret on.
    float CaretBlinkRate() const { return _blinkRate; }
    void SetCaretBlinkRate(float rate) { _blinkRate = rate; }
    /// Whether the caret is drawn this frame.
    bool CaretVisible() const;

    UiEvent<std::string>& OnValueChanged() { return _onValueChanged; }
    /// Editing ended (Enter or focus lost), with the text.
    UiEvent<std::string>& OnEndEdit() { return _onEndEdit; }
    /// Enter was pressed while editing.
    UiEvent<std::string>& OnSubmitText() { return _onSubmit; }

    void OnPointerClick(PointerEventData& data) override;
    void OnUpdateSelected(BaseEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

    Ref<Text>& TextComponentRef() { return _textComponent; }
    Ref<Graphic>& PlaceholderRef() { return _placeholder; }

protected:
    void OnSetUp() override;
    void OnAfterFrame() override;

private:
    std::string Filter(const std::string& text, std::size_t insertAt) const;
    void Insert(const std::string& typed);
    void Apply(std::string text, bool notify);
    void EndEdit();
    void UpdateDisplay();
    void PlaceCaret();

    std::string _text;
    int _limit = 0;
    ContentType _contentType = ContentType::Standard;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    Ref<Image> _caretImage;  // a child made at set-up
    bool _focused = false;
    bool _endedThisFrame = false;
    std::size_t _caret = 0;
    float _blinkRate = 1.7f;
    float _blinkStart = 0;
    UiEvent<std::string> _onValueChanged;
    UiEvent<std::string> _onEndEdit;
    UiEvent<std::string> _onSubmit;
};

}  // namespace Stage
