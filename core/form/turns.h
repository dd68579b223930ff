#pragma once

#include "form.h"
#include "platform.h"

namespace coilab {

// Solves Wheeler's formula for the number of turns that gives the wanted
// Inductance, and writes Turns with the wire and coil figures of that coil.
// When there is no usable root the results are cleared and the platform shows
// why ("Nessuna soluzione. ...").
void CalculateTurns(Form& form, Platform& platform);

// The widest spacing (mm) at which the formula can give turns at all: above it
// both roots come out on the same side of zero, or none is real. It is
// 0.9 times the mean radius, where the constant term 10 s - 9 r changes sign.
double WidestSolvableSpacing(double coilDiameter, double wireDiameter);

}  // namespace coilab
