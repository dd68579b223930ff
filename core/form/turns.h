#pragma once

#include "form.h"
#include "platform.h"

namespace coilab {

// Solves Wheeler's formula for the number of turns that gives the wanted
// Inductance, and writes Turns with the wire and coil figures of that coil.
// When there is no usable root the results are cleared and the platform shows
// why ("Nessuna soluzione. ...").
void CalculateTurns(Form& form, Platform& platform);

}  // namespace coilab
