#pragma once
// The desktop where there is none (coilab-calc, the engine's requests): the
// messages a window would show in a box are kept, and nothing else is available.

#include "platform.h"

#include <string>
#include <vector>

namespace coilab {

class CollectingPlatform : public Platform {
public:
    std::vector<std::string> messages;

    void ShowMessage(const std::string& text, MessageIcon icon) override;
    std::size_t Ask(const Question& question) override;
    bool OpenDocument(const std::string& pathOrAddress) override;
    void OpenAddress(const std::string& address, std::function<void(bool opened)> done) override;
    bool CopyText(const std::string& text) override;
    bool StartFirstProgram(const std::vector<std::string>& candidates) override;
    std::optional<std::string> ChooseFile(const FileDialogOptions& options) override;
    std::unique_ptr<PrinterDevice> ChoosePrinter() override;
};

}  // namespace coilab
