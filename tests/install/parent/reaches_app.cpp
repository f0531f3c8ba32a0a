// The record loop is the program's, not the library's: this must not find it.

#include "app/batch.h"

int main() { return 0; }
