#pragma once
// The services the program asks of the desktop. The engine and the commands
// reach the user only through this interface; the application provides it
// over the toolkit and tests provide a scripted stand-in.

#include <string>
#include <vector>

namespace coilab {

enum class MessageIcon {
    Warning,      // also what a box requested without an icon shows
    Information,
    Stop,
};

class Platform {
public:
    virtual ~Platform() = default;

    // A modal box with an OK button; the caption is the application's name.
    virtual void ShowMessage(const std::string& text, MessageIcon icon) = 0;

    // Opens a document (a local path) or an address with the desktop's
    // default program. False when nothing could open it.
    virtual bool OpenDocument(const std::string& pathOrAddress) = 0;

    // Replaces the clipboard's text. False when the clipboard is unavailable.
    virtual bool CopyText(const std::string& text) = 0;

    // Starts the first of the programs that is installed, detached and without
    // a shell. False when none could be started.
    virtual bool StartFirstProgram(const std::vector<std::string>& candidates) = 0;
};

}  // namespace coilab
