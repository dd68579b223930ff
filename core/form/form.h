#pragma once
// The Form: the fields of the main dialog as named texts. Every calculation
// reads and writes only through it; numbers travel as three-decimal texts.

#include "fields.h"

#include <cstdint>
#include <functional>
#include <string>

namespace coilab {

class Form {
public:
    using ChangedHandler = std::function<void(FieldId)>;

    virtual ~Form() = default;

    virtual std::string GetText(FieldId id) const = 0;
    // Replaces the text. For an entry field the Changed notification is
    // delivered before SetText returns, also when the text is unchanged.
    virtual void SetText(FieldId id, const std::string& text) = 0;
    // True while the field's control holds the keyboard focus; never for a display field.
    virtual bool HasFocus(FieldId id) const = 0;

    double ReadNumber(FieldId id) const;
    std::int32_t ReadInteger(FieldId id) const;
    void WriteNumber(FieldId id, double value);
    void WriteInteger(FieldId id, std::int32_t value);
    void Clear(FieldId id) { SetText(id, std::string()); }

    // Receives the Changed notification of every entry field.
    void SetChangedHandler(ChangedHandler handler) { changed_ = std::move(handler); }

protected:
    // Implementations call this for entry fields after a text has been set or typed.
    void NotifyChanged(FieldId id) const;

private:
    ChangedHandler changed_;
};

}  // namespace coilab
