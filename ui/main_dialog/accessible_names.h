#pragma once
// Names for screen readers: every field is named after its label (which is
// also its buddy), with its group where two groups hold the same label; the
// small buttons say what they compute; the up-down control what it steps.

#include "language.h"

#include <QHash>

class QWidget;

namespace coilab::ui {

// Makes each field's label its buddy; once, after the controls are built.
void ConnectLabels(const QHash<int, QWidget*>& controls);

// Names every control in the language from the labels' current
// texts, and gives the Q(RLF) fields the hint that they use the DC resistance.
void NameControls(const QHash<int, QWidget*>& controls, Language language);

// Lets the toolkit's accessibility read the program's own controls (result
// fields with their value, the up-down control's steps, the link); once a run.
void InstallAccessibleControls();

}  // namespace coilab::ui
