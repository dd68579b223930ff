#include "usage.h"

#include "numbers.h"
#include "row_plan.h"
#include "texts.h"

#include <algorithm>

namespace coilab::cli {

namespace {

constexpr LocalText kUsage{"Uso: ", "Usage: "};
constexpr LocalText kCommandWord{"COMANDO", "COMMAND"};
constexpr LocalText kOptionsWord{"OPZIONI", "OPTIONS"};
constexpr LocalText kIntro{
    "Bobine a un solo strato avvolte in aria e il circuito accordato che formano con un condensatore variabile,\n"
    "calcolati come li calcolano le finestre di Coilab.\n",
    "Single-layer air-core coils and the tuned circuit they form with a variable capacitor,\n"
    "computed as Coilab's windows compute them.\n"};
constexpr LocalText kCommandsHeading{"Comandi:\n", "Commands:\n"};
constexpr LocalText kOptionsHeading{"Opzioni:\n", "Options:\n"};
constexpr LocalText kGlobalHeading{"Opzioni di tutti i comandi:\n", "Options of every command:\n"};
constexpr LocalText kGlobalOptions{
    "  --json           un oggetto JSON (per un intervallo: {\"rows\": [...]})\n"
    "  --csv            una riga di intestazione con le chiavi, poi una riga per valore\n"
    "  --lang it|en     la lingua di etichette e messaggi (di norma en)\n"
    "  --help           questo testo; COMANDO --help d\xC3\xA0 le opzioni del comando\n"
    "  --version        la versione del programma\n",
    "  --json           one JSON object (for a range: {\"rows\": [...]})\n"
    "  --csv            a header line with the keys, then one line per value\n"
    "  --lang it|en     the language of labels and messages (en unless given)\n"
    "  --help           this text; COMMAND --help tells the command's options\n"
    "  --version        the program's version\n"};
constexpr LocalText kNumbers{
    "I numeri si scrivono col punto decimale. Ogni opzione numerica accetta anche un intervallo\n"
    "INIZIO:FINE:PASSO: una riga per valore, FINE compresa quando i passi vi arrivano; pi\xC3\xB9 intervalli\n"
    "danno tutte le combinazioni (al massimo %1 righe).\n",
    "Numbers take a full stop as the decimal point. Every numeric option also takes a range\n"
    "START:STOP:STEP: one row per value, STOP included when the steps land on it; several ranges\n"
    "give every combination (at most %1 rows).\n"};
constexpr LocalText kExit{
    "Stato di uscita: 0 fatto; 1 il calcolo non ha risposta o il rapporto non si legge; 2 riga di comando errata.\n",
    "Exit status: 0 done; 1 the calculation has no answer or the report cannot be read; 2 a wrong command line.\n"};
constexpr LocalText kGlobalsWord{"[--json|--csv] [--lang it|en]", "[--json|--csv] [--lang it|en]"};

// The text in lines of at most `width` characters, broken between words.
std::string Wrapped(std::string_view text, std::size_t width)
{
    std::string out;
    std::size_t line = 0;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        const std::size_t w = DisplayWidth(word);
        if (line > 0 && line + 1 + w > width) {
            out += '\n';
            line = 0;
        } else if (line > 0) {
            out += ' ';
            ++line;
        }
        out += word;
        line += w;
    }
    return out + '\n';
}

std::string Padded(const std::string& text, std::size_t width)
{
    const std::size_t shown = DisplayWidth(text);
    return text + std::string(width > shown ? width - shown : 1, ' ');
}

}  // namespace

std::string ProgramHelp(Language language)
{
    std::string out = std::string(kUsage.pick(language)) + "coilab-calc " + kGlobalsWord.pick(language) + ' ' +
                      kCommandWord.pick(language) + " [" + kOptionsWord.pick(language) + "]\n\n";
    out += kIntro.pick(language);
    out += '\n';
    out += kCommandsHeading.pick(language);
    for (const CommandSpec* c : Commands())
        out += "  " + Padded(std::string(c->name), 15) + c->summary.pick(language) + '\n';
    out += '\n';
    out += kOptionsHeading.pick(language);
    out += kGlobalOptions.pick(language);
    out += '\n';
    out += Fill(kNumbers, language, {ExactText(double(kMostRows))});
    out += '\n';
    out += kExit.pick(language);
    return out;
}

std::string CommandHelp(const CommandSpec& command, Language language)
{
    std::string out = std::string(kUsage.pick(language)) + "coilab-calc " + kGlobalsWord.pick(language) + ' ' +
                      std::string(command.name);
    bool optional = false;
    for (const OptionSpec& o : command.options) {
        if (o.required)
            out += " --" + std::string(o.name) + ' ' + o.metavar;
        optional = optional || !o.required;
    }
    if (optional)
        out += std::string(" [") + kOptionsWord.pick(language) + "]";
    if (command.positional)
        out += std::string(" ") + command.positional;
    out += "\n\n";
    out += Wrapped(command.description.pick(language), 96);
    out += '\n';
    out += kOptionsHeading.pick(language);
    std::size_t width = 0;
    for (const OptionSpec& o : command.options)
        width = std::max(width, o.name.size() + std::string_view(o.metavar).size() + 4);
    for (const OptionSpec& o : command.options)
        out += "  " + Padded("--" + std::string(o.name) + ' ' + o.metavar, width + 2) + o.help.pick(language) + '\n';
    out += '\n';
    out += kGlobalHeading.pick(language);
    out += kGlobalOptions.pick(language);
    out += '\n';
    out += Fill(kNumbers, language, {ExactText(double(kMostRows))});
    return out;
}

}  // namespace coilab::cli
