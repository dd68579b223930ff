#include "memory_form.h"

namespace coilab {

std::string MemoryForm::GetText(FieldId id) const
{
    const auto it = texts_.find(id);
    return it == texts_.end() ? std::string() : it->second;
}

void MemoryForm::SetText(FieldId id, const std::string& text)
{
    texts_[id] = text;
    NotifyChanged(id);
}

bool MemoryForm::Focus(FieldId id)
{
    if (!IsEntry(id))
        return false;
    focus_ = id;
    return true;
}

void MemoryForm::Type(char c)
{
    if (!focus_)
        return;
    texts_[*focus_].push_back(c);
    NotifyChanged(*focus_);
}

void MemoryForm::TypeText(const std::string& text)
{
    for (char c : text)
        Type(c);
}

}  // namespace coilab
