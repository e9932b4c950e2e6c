// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/app.h"

// Hands the command line to runOrdano() and returns its exit code.
int main(int argc, char* argv[])
{
    return ordano::runOrdano(argc, argv);
}
