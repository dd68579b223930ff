// Any bytes as a report file: the reader never crashes, writes no field but
// the six it restores, and leaves the Form usable.
#include "form/inductance.h"
#include "form/memory_form.h"
#include "report/report_reader.h"
#include "support/scripted_platform.h"
#include "form/tuning.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>

using namespace coilab;

namespace {

// Hands the bytes over in chunks of changing size, as reads of a file may.
class ChunkSource : public report::ByteSource {
public:
    ChunkSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    long Read(char* buffer, std::size_t size, report::FileError&) override
    {
        const std::size_t chunk = std::min({size, size_ - pos_, std::size_t{1} + (pos_ * 7919) % 97});
        std::memcpy(buffer, data_ + pos_, chunk);
        pos_ += chunk;
        return static_cast<long>(chunk);
    }
    std::size_t Given() const { return pos_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

class WatchedForm : public MemoryForm {
public:
    void SetText(FieldId id, const std::string& text) override
    {
        written.insert(id);
        MemoryForm::SetText(id, text);
    }
    std::set<FieldId> written;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WatchedForm form;
    test::ScriptedPlatform platform;
    ChunkSource source(data, size);
    const report::ReadOutcome outcome = report::ReadReportLines(form, platform, source, "fuzz.txt");

    const std::set<FieldId> allowed{FieldId::Turns,       FieldId::WireDiameter,   FieldId::CoilDiameter,
                                    FieldId::TurnSpacing, FieldId::CapacitanceMax, FieldId::CapacitanceMin};
    for (FieldId id : form.written)
        if (!allowed.count(id))
            std::abort();
    if (outcome == report::ReadOutcome::Loaded ? !platform.messages.empty() : platform.messages.size() != 1)
        std::abort();  // one message for every problem, none for a good file
    if (form.ReadInteger(FieldId::Turns) < 0 || form.ReadNumber(FieldId::TurnSpacing) < 0)
        std::abort();
    if (source.Given() > 17 * (8192 + 2) + 4096)
        std::abort();  // 17 lines of at most 8 KiB, and one read beyond

    // the program goes on with whatever was loaded
    CalculateInductance(form);
    CalculateTuning(form, TuningGroup::Lowest);
    CalculateTuning(form, TuningGroup::Highest);
    return 0;
}
