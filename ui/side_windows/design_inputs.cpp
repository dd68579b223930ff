#include "design_inputs.h"

#include "design/design_summary.h"
#include "design/design_texts.h"
#include "design/stock_text.h"
#include "numbers/number_text.h"
#include "present/decimal_comma.h"
#include "present/fill.h"
#include "ui/widgets/read_as_note.h"
#include "text/texts.h"

#include <QStringList>

#include <string>
#include <vector>

namespace coilab::ui {

namespace {

constexpr PerEntry<DesignEntryText> kEntryTexts{{
    {{Text::design_window_lowest_frequency}, std::nullopt, EntryPlace::Band, false},
    {{Text::design_window_highest_frequency}, std::nullopt, EntryPlace::Band, false},
    {{Text::design_window_hi_c},
     {Text::design_window_hi_c_hint},
     EntryPlace::Band,
     false},
    {{Text::design_window_lo_c},
     {Text::design_window_lo_c_hint},
     EntryPlace::Band,
     false},
    {{Text::design_window_stray},
     {Text::design_window_stray_hint},
     EntryPlace::Band,
     false},
    {design_text::kMarginLabel, design_text::kMarginHint, EntryPlace::Band, false},
    {{Text::design_window_inductance}, std::nullopt, EntryPlace::Inductance, false},
    {{Text::design_window_working_frequency}, std::nullopt, EntryPlace::Inductance, false},
    {{Text::design_window_formers},
     {Text::design_window_formers_hint},
     EntryPlace::Stock,
     true},
    {{Text::design_window_wires},
     {Text::design_window_wires_hint},
     EntryPlace::Stock,
     true},
    {{Text::design_window_longest_winding}, std::nullopt, EntryPlace::Stock, false},
    {{Text::design_window_longest_wire},
     {Text::design_window_longest_wire_hint},
     EntryPlace::Stock,
     false},
    {design_text::kMinimumTankLabel, design_text::kMinimumTankHint, EntryPlace::Band, false},
}};

// the broadcast example the window opens with (the stray: the engine's own default)
constexpr PerEntry<const char*> kInitialTexts{"530", "1700", "365", "12", nullptr, nullptr, "", "", "40, 50", "AWG 24-30", "100", "", ""};

constexpr LocalText kFrequencyRange{Text::design_window_frequency_range};
constexpr LocalText kCapacitanceRange{Text::design_window_capacitance_range};
constexpr LocalText kInductanceRange{Text::design_window_inductance_range};
constexpr LocalText kLengthRange{Text::design_window_length_range};
constexpr LocalText kMarginRange{Text::design_window_margin_range};
constexpr PerEntry<const LocalText*> kRanges{&kFrequencyRange,  &kFrequencyRange, &kCapacitanceRange, &kCapacitanceRange,
                                             &kStrayRange,      &kMarginRange,    &kInductanceRange,  &kFrequencyRange,
                                             nullptr,           nullptr,          &kLengthRange,      &kLengthRange,
                                             &kCapacitanceRange};
constexpr LocalText kHighestNotAbove{Text::design_window_highest_not_above};
constexpr LocalText kCapacitorUpsideDown{Text::design_window_capacitor_upside_down};
constexpr LocalText kNotUnderstood{Text::design_window_not_understood};
constexpr LocalText kNothing{Text::design_window_nothing};
constexpr LocalText kNoFormer{Text::design_window_no_former};
constexpr LocalText kNoWire{Text::design_window_no_wire};
constexpr LocalText kTooManyFormers{Text::design_window_too_many_formers};
constexpr LocalText kTooManyWires{Text::design_window_too_many_wires};
constexpr LocalText kQuote{Text::design_window_quote};
// how many of a long list the note names before it counts the rest
constexpr int kItemsNamed = 12;
constexpr LocalText kMoreItems{Text::design_window_more_items};

constexpr LocalText kFix{Text::design_window_fix};
constexpr LocalText kSearching{Text::design_window_searching};

QString Pick(const LocalText& text, Language language) { return QString::fromUtf8(text.pick(language)); }

// A list said back, the first items named and the rest counted.
QString Listed(const QStringList& items, Language language)
{
    if (items.size() <= kItemsNamed)
        return items.join(QStringLiteral(", "));
    return Pick(kMoreItems, language).arg(items.mid(0, kItemsNamed).join(QStringLiteral(", ")))
        .arg(items.size() - kItemsNamed);
}

// The note on a stock list: a decimal comma, what was not understood, or nothing listed.
QString ListNote(const std::vector<std::string>& notUnderstood, const QStringList& read, const QString& unit,
                 const std::string& decimalComma, const LocalText& nothingListed, Language language)
{
    if (!decimalComma.empty())  // "32,5": never a guess either way
        return QString::fromStdString(ListCommaMessage(decimalComma, language));
    if (!notUnderstood.empty()) {
        QStringList quoted;
        for (const std::string& p : notUnderstood)
            quoted << Pick(kQuote, language).arg(QString::fromStdString(p));
        return Pick(kNotUnderstood, language)
            .arg(Listed(quoted, language), read.isEmpty() ? Pick(kNothing, language) : Listed(read, language) + unit);
    }
    if (read.isEmpty())
        return Pick(nothingListed, language);
    return {};
}

}  // namespace

const DesignEntryText& TextOf(DesignEntry entry) { return kEntryTexts[Index(entry)]; }

QString InitialText(DesignEntry entry)
{
    if (entry == DesignEntry::Stray)
        return QString::fromStdString(FormatShortest(kDefaultStray));
    if (entry == DesignEntry::Margin)  // the engine's own, as a percentage
        return QString::fromStdString(FormatShortest(DesignJob{}.margin * 100));
    return QString::fromLatin1(kInitialTexts[Index(entry)]);
}

DesignReading ReadDesignInputs(const PerEntry<QString>& texts, DesignJob::Kind kind, Enamel enamel, Language language)
{
    DesignReading r;
    // a number that cannot be used holds back the job or the stock it belongs to
    bool jobUsable = true;
    bool stockUsable = true;
    const auto number = [&](DesignEntry entry, double& into) {
        if (!EntryApplies(entry, kind))
            return;
        const CheckedNumber n = ReadCheckedNumber(texts[Index(entry)], 0, *kRanges[Index(entry)], language,
                                                  BoundOf(entry) == EntryBound::Above ? Bound::Above : Bound::AtLeast);
        r.readAs[Index(entry)] = n.note;
        into = n.value;
        if (!n.usable)
            (TextOf(entry).place == EntryPlace::Stock ? stockUsable : jobUsable) = false;
    };
    DesignJob job;
    job.kind = kind;
    number(DesignEntry::Lowest, job.lowestKhz);
    number(DesignEntry::Highest, job.highestKhz);
    number(DesignEntry::CapacitanceMax, job.capacitanceMax);
    number(DesignEntry::CapacitanceMin, job.capacitanceMin);
    number(DesignEntry::Stray, job.stray);
    double marginPercent = job.margin * 100;
    number(DesignEntry::Margin, marginPercent);
    job.margin = marginPercent / 100;
    number(DesignEntry::Inductance, job.inductance);
    number(DesignEntry::Frequency, job.frequencyKhz);
    if (!texts[Index(DesignEntry::MinimumTank)].trimmed().isEmpty()) {  // empty: no minimum
        double minimumTank = 0;
        number(DesignEntry::MinimumTank, minimumTank);
        if (EntryApplies(DesignEntry::MinimumTank, kind))
            job.minimumTank = minimumTank;
    }

    DesignStock stock;
    stock.enamel = enamel;
    const FormerList formers = ReadFormerList(texts[Index(DesignEntry::Formers)].toStdString());
    QStringList formerTexts;
    for (double d : formers.diameters)
        formerTexts << QString::fromStdString(FormatShortest(d));
    r.readAs[Index(DesignEntry::Formers)] = ListNote(formers.notUnderstood, formerTexts, QStringLiteral(" mm"),
                                                     formers.decimalComma, kNoFormer, language);
    stock.formers = formers.diameters;
    const WireList wires = ReadWireList(texts[Index(DesignEntry::Wires)].toStdString());
    QStringList wireTexts;
    for (const WireSize& w : wires.wires)
        wireTexts << QString::fromStdString(w.Label());
    r.readAs[Index(DesignEntry::Wires)] =
        ListNote(wires.notUnderstood, wireTexts, QString(), wires.decimalComma, kNoWire, language);
    stock.wires = wires.wires;
    number(DesignEntry::LongestWinding, stock.longestWinding);
    if (!texts[Index(DesignEntry::LongestWire)].trimmed().isEmpty()) {  // no limit: here empty is not 0
        double longestWire = 0;
        number(DesignEntry::LongestWire, longestWire);
        stock.longestWire = longestWire;
    }

    const std::vector<DesignProblem> jobProblems = JobProblems(job);
    const std::vector<DesignProblem> stockProblems = StockProblems(stock);
    for (const std::vector<DesignProblem>* problems : {&jobProblems, &stockProblems})
        for (const DesignProblem& p : *problems) {
            QString& note = r.input[Index(p.entry)];
            switch (p.fault) {
            case DesignFault::OutOfBound:
            case DesignFault::NothingListed:
                break;  // said by the note on what was read
            case DesignFault::HighestNotAbove:
                note = Pick(kHighestNotAbove, language);
                break;
            case DesignFault::CapacitorUpsideDown:
                note = Pick(kCapacitorUpsideDown, language);
                break;
            case DesignFault::MarginTooWide:
                note = Pick(kMarginRange, language).arg(QString::fromStdString(FormatShortest(marginPercent)));
                break;
            case DesignFault::TooMany:
                note = p.entry == DesignEntry::Formers
                           ? Pick(kTooManyFormers, language).arg(stock.formers.size()).arg(kMostFormers)
                           : Pick(kTooManyWires, language).arg(stock.wires.size()).arg(kMostWires);
                break;
            }
        }
    // words not understood in a list are said back; what was understood is searched
    if (jobProblems.empty() && jobUsable)
        r.job = job;
    if (stockProblems.empty() && stockUsable)
        r.stock = stock;
    return r;
}

QString OutcomeSentence(const std::optional<DesignOutcome>& outcome, const DesignJob& job, bool inputsUsable,
                        bool searching, Language language)
{
    if (!inputsUsable)
        return Pick(kFix, language);
    if (searching || !outcome)
        return Pick(kSearching, language);
    QStringList text;
    for (const std::string& sentence : design_text::Summary(*outcome, job, language))
        text << QString::fromStdString(sentence);
    if (!outcome->candidates.empty())  // what the order of the rows means
        text << QString::fromStdString(design_text::RankingNote(job, *outcome, language));
    return text.join(' ');
}

}  // namespace coilab::ui
