#include "headless_platform.h"

namespace coilab {

void CollectingPlatform::ShowMessage(const std::string& text, MessageIcon) { messages.push_back(text); }

// Nobody answers on a command line: the question's Escape answer, as a box closed unanswered.
std::size_t CollectingPlatform::Ask(const Question& question) { return question.escapeButton; }

bool CollectingPlatform::OpenDocument(const std::string&) { return false; }

void CollectingPlatform::OpenAddress(const std::string&, std::function<void(bool opened)> done)
{
    if (done)
        done(false);
}

bool CollectingPlatform::CopyText(const std::string&) { return false; }

bool CollectingPlatform::StartFirstProgram(const std::vector<std::string>&) { return false; }

std::optional<std::string> CollectingPlatform::ChooseFile(const FileDialogOptions&) { return std::nullopt; }

std::unique_ptr<PrinterDevice> CollectingPlatform::ChoosePrinter() { return nullptr; }

}  // namespace coilab
