// Quirnaldo in a web browser: the page's host running the program.
#include "app/program.h"
#include "web/web_host.h"

int main() { return quirnaldo::RunWebHost(quirnaldo::RunProgram); }
