#pragma once
// A stand-in for the desktop that records what the program asks of it.

#include "platform.h"

#include <string>
#include <utility>
#include <vector>

namespace coilab::test {

class ScriptedPlatform : public Platform {
public:
    struct Message {
        std::string text;
        MessageIcon icon;
    };

    void ShowMessage(const std::string& text, MessageIcon icon) override { messages.push_back({text, icon}); }

    std::vector<Message> messages;
};

}  // namespace coilab::test
