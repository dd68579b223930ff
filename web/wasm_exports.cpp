// The engine's entry points for JavaScript: C functions taking the command
// line as one text, its words apart by line feeds, and answering JSON.
#include "web/api.h"
#include "language.h"

#include <emscripten/emscripten.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> Words(const char* args)
{
    std::vector<std::string_view> words;
    std::string_view rest(args ? args : "");
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        words.push_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return words;
}

// The page's language, by its place in the engine's list of languages
// (coilab_languages); English for a number out of it.
coilab::Language LanguageNumbered(int n)
{
    return n >= 0 && static_cast<std::size_t>(n) < coilab::kLanguageCount ? static_cast<coilab::Language>(n)
                                                                          : coilab::Language::English;
}

// "\"text\"" for a JSON string; the registry's codes and names hold no quote or backslash
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The last answer, alive until the next call.
const char* Answer(std::string text)
{
    static std::string answer;
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

// A search's progress goes to the page's handler, when it set one.
EM_JS(void, coilab_report_progress, (double share), {
    if (Module["onProgress"])
        Module["onProgress"](share);
});

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* coilab_run(const char* args, int reportProgress)
{
    const auto progress = [](double share) {
        coilab_report_progress(share);
        return true;
    };
    return Answer(coilab::web::RunJson(Words(args), reportProgress ? std::function<bool(double)>(progress)
                                                                    : std::function<bool(double)>()));
}

// Every language, in the language menu's order: [{"code":"it","name":"Italiano"}, ...]
EMSCRIPTEN_KEEPALIVE const char* coilab_languages()
{
    std::string out = "[";
    for (const coilab::Language language : coilab::kLanguages) {
        const coilab::LanguageInfo& info = coilab::InfoOf(language);
        out += (out.size() > 1 ? "," : "") + std::string("{\"code\":") + Quoted(info.code) + ",\"name\":" + Quoted(info.name) + "}";
    }
    return Answer(out + "]");
}

EMSCRIPTEN_KEEPALIVE const char* coilab_texts(int language) { return Answer(coilab::web::TextsJson(LanguageNumbered(language))); }

EMSCRIPTEN_KEEPALIVE const char* coilab_graph(const char* args, int mode, int width, int height, int language)
{
    return Answer(coilab::web::GraphJson(Words(args), mode, width, height, LanguageNumbered(language)));
}

EMSCRIPTEN_KEEPALIVE const char* coilab_tip(const char* args, int mode, int width, int height, int x, int y)
{
    return Answer(coilab::web::TipJson(Words(args), mode, width, height, x, y));
}

}  // extern "C"
