/*
 * Runs the shared program entry with one branding and returns its exit code.
 */
#include "mainwindow/program_entry.h"

int main(int argc, char** argv) {
    return vellora::RunProgram(argc, argv, vellora::VelloraBranding());
}
