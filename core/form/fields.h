#pragma once
// The 21 fields of the main dialog, keyed by their control identifiers.

#include <array>
#include <string_view>

namespace coilab {

enum class FieldId : int {
    // coil group
    Turns = 1003,
    CoilDiameter = 1009,
    WireDiameter = 1008,
    TurnSpacing = 1007,
    Inductance = 1004,
    WireResistance = 1022,
    LengthRatio = 1025,
    WireSection = 1016,
    CentreDistance = 1056,
    CoilLength = 1015,
    WireLength = 1014,
    // lowest-frequency group
    CapacitanceMax = 1002,
    FrequencyMin = 1006,
    WavelengthMin = 1010,
    QrlfMin = 1017,
    QrlcMin = 1026,
    // highest-frequency group
    CapacitanceMin = 1013,
    FrequencyMax = 1020,
    WavelengthMax = 1021,
    QrlfMax = 1024,
    QrlcMax = 1027,
};

enum class FieldKind { Entry, Display };

struct FieldInfo {
    FieldId id;
    std::string_view name;
    FieldKind kind;
    std::string_view unit;  // UTF-8; empty for plain numbers
};

inline constexpr std::array<FieldInfo, 21> kFields{{
    {FieldId::Turns, "Turns", FieldKind::Entry, "turns"},
    {FieldId::CoilDiameter, "CoilDiameter", FieldKind::Entry, "mm"},
    {FieldId::WireDiameter, "WireDiameter", FieldKind::Entry, "mm"},
    {FieldId::TurnSpacing, "TurnSpacing", FieldKind::Entry, "mm"},
    {FieldId::Inductance, "Inductance", FieldKind::Entry, "\xC2\xB5H"},
    {FieldId::WireResistance, "WireResistance", FieldKind::Display, "ohm"},
    {FieldId::LengthRatio, "LengthRatio", FieldKind::Display, ""},
    {FieldId::WireSection, "WireSection", FieldKind::Display, "mm\xC2\xB2"},
    {FieldId::CentreDistance, "CentreDistance", FieldKind::Display, "mm"},
    {FieldId::CoilLength, "CoilLength", FieldKind::Display, "mm"},
    {FieldId::WireLength, "WireLength", FieldKind::Display, "m"},
    {FieldId::CapacitanceMax, "CapacitanceMax", FieldKind::Entry, "pF"},
    {FieldId::FrequencyMin, "FrequencyMin", FieldKind::Entry, "kHz"},
    {FieldId::WavelengthMin, "WavelengthMin", FieldKind::Entry, "m"},
    {FieldId::QrlfMin, "QrlfMin", FieldKind::Display, ""},
    {FieldId::QrlcMin, "QrlcMin", FieldKind::Display, ""},
    {FieldId::CapacitanceMin, "CapacitanceMin", FieldKind::Entry, "pF"},
    {FieldId::FrequencyMax, "FrequencyMax", FieldKind::Entry, "kHz"},
    {FieldId::WavelengthMax, "WavelengthMax", FieldKind::Entry, "m"},
    {FieldId::QrlfMax, "QrlfMax", FieldKind::Display, ""},
    {FieldId::QrlcMax, "QrlcMax", FieldKind::Display, ""},
}};

// The catalogue entry of a control identifier, or nullptr when it is no field.
constexpr const FieldInfo* FindField(int controlId)
{
    for (const FieldInfo& f : kFields)
        if (static_cast<int>(f.id) == controlId)
            return &f;
    return nullptr;
}

constexpr FieldKind KindOf(FieldId id) { return FindField(static_cast<int>(id))->kind; }
constexpr bool IsEntry(FieldId id) { return KindOf(id) == FieldKind::Entry; }

}  // namespace coilab
