#pragma once
// The program's resource identifiers: dialog templates, menus, artwork,
// controls and commands, by name. The templates and menus in this folder carry
// the numbers; everything else uses the names. Entry and display fields are
// named by coilab::FieldId (core/fields.h).

namespace coilab::res {

// X(name, value) for every identifier below, so that a test can look a
// template's number up by name.
#define COILAB_RESOURCE_IDS(X)                                                                  \
    /* dialog templates */                                                                      \
    X(IDD_ABOUTBOX, 100)                                                                        \
    X(IDD_COILAB_DIALOG, 102)                                                                   \
    X(IDD_GRAPH, 135)                                                                           \
    /* menu bars */                                                                             \
    X(IDR_MENU, 133)  /* one template (menu.json), in each language's words */                \
    /* artwork */                                                                               \
    X(IDR_MAINFRAME, 128)      /* the application's icon */                                    \
    X(IDI_EMBLEM, 132)         /* the maker's emblem in the About box */                        \
    X(IDC_HAND, 134)           /* the pointing hand over links */                               \
    /* About box */                                                                             \
    X(IDOK, 1)                                                                                  \
    X(IDC_AUTHOR_LINK, 1028)                                                                    \
    X(IDC_PRODUCT, 1030)                                                                        \
    X(IDC_MAKER, 1031)                                                                          \
    /* main dialog: buttons */                                                                  \
    X(IDC_CALCULATE_INDUCTANCE, 1001)                                                           \
    X(IDC_CALCULATE_LOWEST, 1005)                                                               \
    X(IDC_INDUCTANCE_FOR_FREQUENCY, 1011)                                                       \
    X(IDC_CAPACITANCE_LOWEST, 1012)                                                             \
    X(IDC_CAPACITANCE_HIGHEST, 1018)                                                            \
    X(IDC_CALCULATE_HIGHEST, 1019)                                                              \
    X(IDC_CALCULATE_TURNS, 1023)                                                                \
    /* main dialog: group boxes, the up-down control, the compact graph, the warning mark */    \
    X(IDC_GROUP_COIL, 1032)                                                                     \
    X(IDC_GROUP_LOWEST, 1033)                                                                   \
    X(IDC_GROUP_HIGHEST, 1034)                                                                  \
    X(IDC_SPACING_UPDOWN, 1058)                                                                 \
    X(IDC_COMPACT_GRAPH, 1029)                                                                  \
    X(IDC_GEOMETRY_WARNING, 1060)                                                               \
    /* main dialog: labels, named after the field they label */                                 \
    X(IDC_LABEL_TURNS, 1035)                                                                    \
    X(IDC_LABEL_WIRE_DIAMETER, 1036)                                                            \
    X(IDC_LABEL_COIL_DIAMETER, 1037)                                                            \
    X(IDC_LABEL_INDUCTANCE, 1038)                                                               \
    X(IDC_LABEL_CAPACITANCE_MAX, 1039)                                                          \
    X(IDC_LABEL_FREQUENCY_MIN, 1040)                                                            \
    X(IDC_LABEL_WAVELENGTH_MIN, 1041)                                                           \
    X(IDC_LABEL_QRLF_MIN, 1042)                                                                 \
    X(IDC_LABEL_WIRE_SECTION, 1043)                                                             \
    X(IDC_LABEL_WIRE_RESISTANCE, 1044)                                                          \
    X(IDC_LABEL_COIL_LENGTH, 1045)                                                              \
    X(IDC_LABEL_WIRE_LENGTH, 1046)                                                              \
    X(IDC_LABEL_LENGTH_RATIO, 1047)                                                             \
    X(IDC_LABEL_CAPACITANCE_MIN, 1048)                                                          \
    X(IDC_LABEL_FREQUENCY_MAX, 1049)                                                            \
    X(IDC_LABEL_WAVELENGTH_MAX, 1050)                                                           \
    X(IDC_LABEL_QRLF_MAX, 1051)                                                                 \
    X(IDC_LABEL_TURN_SPACING, 1052)                                                             \
    X(IDC_LABEL_QRLC_MIN, 1053)                                                                 \
    X(IDC_LABEL_QRLC_MAX, 1054)                                                                 \
    X(IDC_LABEL_CENTRE_DISTANCE, 1055)                                                          \
    /* commands */                                                                              \
    X(ID_VIEW_CALCULATOR, 16)                                                                   \
    X(ID_GRAPH_Q_FREQUENCY, 32771)                                                              \
    X(ID_GRAPH_FREQUENCY_CAPACITANCE, 32772)                                                    \
    X(ID_GRAPH_Q_CAPACITANCE, 32773)                                                            \
    X(ID_VIEW_GRAPH, 32774)                                                                     \
    X(ID_HELP_CONTENTS, 32775)                                                                  \
    X(ID_LANGUAGE_ITALIAN, 32776)                                                               \
    X(ID_LANGUAGE_ENGLISH, 32777)                                                               \
    X(ID_VIEW_ANALYSIS, 32778)  /* the analysis window */                                      \
    X(ID_VIEW_DESIGN, 32779)    /* the design window */                                        \
    X(ID_LANGUAGE_FURTHER, 32780) /* languages.txt's third language; each further one the next */ \
    X(ID_FILE_OPEN, 57601)                                                                      \
    X(ID_FILE_SAVE, 57604)                                                                      \
    X(ID_FILE_PRINT, 57607)                                                                     \
    X(ID_APP_ABOUT, 57664)                                                                      \
    X(ID_APP_EXIT, 57665)                                                                       \
    X(ID_EDIT_COPY, 57634)     /* copies the report of the fields */                             \
    X(ID_HELP, 57670)

#define COILAB_DEFINE_ID(name, value) inline constexpr int name = value;
COILAB_RESOURCE_IDS(COILAB_DEFINE_ID)
#undef COILAB_DEFINE_ID

struct ResourceName {
    const char* name;
    int value;
};

#define COILAB_NAME_ID(name, value) ResourceName{#name, value},
inline constexpr ResourceName kResourceNames[] = {COILAB_RESOURCE_IDS(COILAB_NAME_ID)};
#undef COILAB_NAME_ID

}  // namespace coilab::res
