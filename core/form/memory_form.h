#pragma once
// A Form held in memory, with a simulated keyboard focus and typing, for
// running the calculations without a window system.

#include "form.h"

#include <map>
#include <optional>

namespace coilab {

class MemoryForm : public Form {
public:
    std::string GetText(FieldId id) const override;
    void SetText(FieldId id, const std::string& text) override;
    bool HasFocus(FieldId id) const override { return focus_ == id; }

    // Moves the focus to an entry field; display fields cannot take it.
    bool Focus(FieldId id);
    void FocusNothing() { focus_.reset(); }
    // Appends one character to the focused field, as a keystroke does.
    void Type(char c);
    void TypeText(const std::string& text);

private:
    std::map<FieldId, std::string> texts_;
    std::optional<FieldId> focus_;
};

}  // namespace coilab
