// interface_state.cpp -- the interface's values in play and their reset.
#include "ui/interface_state.h"

InterfaceState ui;

void resetInterface() { ui = InterfaceState{}; }
