// A saved report read from memory, through the main window's own reader.
#include "report_request.h"

#include "inputs.h"

#include "form/field_io.h"
#include "headless_platform.h"
#include "report/report_reader.h"

#include <algorithm>
#include <cstring>

namespace coilab::engine {

namespace {

// The report's bytes, a chunk at a time, as a file gives them.
class TextSource : public report::ByteSource {
public:
    explicit TextSource(const std::string& text) : text_(text) {}
    long Read(char* buffer, std::size_t size, report::FileError&) override
    {
        const std::size_t n = std::min(size, text_.size() - at_);
        std::memcpy(buffer, text_.data() + at_, n);
        at_ += n;
        return static_cast<long>(n);
    }

private:
    const std::string& text_;
    std::size_t at_ = 0;
};

}  // namespace

CoilResult RunReport(const ReportRequest& q)
{
    Errors errors;
    const bool strayFine = CheckGiven(errors, Input::Stray, q.stray);
    const bool permittivityFine = CheckGiven(errors, Input::Permittivity, q.permittivity);
    MemoryForm form;
    CollectingPlatform platform;
    TextSource source(q.text);
    if (report::ReadReportLines(form, platform, source, q.name) != report::ReadOutcome::Loaded) {
        errors.push_back(Error{ErrorCode::ReportUnreadable, Input::Report, {}, platform.messages});
        CoilResult r;
        r.errors = std::move(errors);
        return r;
    }
    const Coil coil{form.ReadInteger(FieldId::Turns),       form.ReadNumber(FieldId::CoilDiameter),
                    form.ReadNumber(FieldId::WireDiameter), form.ReadNumber(FieldId::TurnSpacing),
                    FieldNumber(form, FieldId::CapacitanceMax), FieldNumber(form, FieldId::CapacitanceMin)};
    AnalysisSettings circuit;
    circuit.strayCapacitance = strayFine ? q.stray.value_or(0) : 0;
    circuit.formerPermittivity = permittivityFine ? q.permittivity.value_or(1) : 1;
    CoilResult r = CoilResultOf(coil, circuit);
    r.errors = std::move(errors);
    r.strayGiven = strayFine && q.stray;
    r.permittivityGiven = permittivityFine && q.permittivity;
    return r;
}

}  // namespace coilab::engine
