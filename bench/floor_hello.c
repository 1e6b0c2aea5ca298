/* The floor of a command-line process: start, print one line, exit. */
#include <stdio.h>

int main(void) {
  puts("hello");
  return 0;
}
