#pragma once
// The services the program asks of the desktop. The engine and the commands
// reach the user only through this interface; the application provides it
// over the toolkit and tests provide a scripted stand-in.

#include <string>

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
};

}  // namespace coilab
