/*
 * Builds a default Globals and returns its shell's CellInset.
 */
#include "app/globals.h"
namespace lorvan {
int appPlaceholder() { Globals g; return g.shell.CellInset; }
}
