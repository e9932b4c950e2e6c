/*
 * Starts the program and returns its result as the exit status.
 */
#include "shell/app.h"

int main(int argc, char* argv[])
{
    return ordano::runOrdano(argc, argv);
}
