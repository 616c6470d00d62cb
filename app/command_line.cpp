/*
 * Holds the help text and sorts the arguments into flags and an error, leaving the printing and
 * the exit code to the caller.
 */
#include "command_line.h"

namespace app {

const char* const kUsage =
    "Uso: tavoko [--sen-progreso]\n"
    "Abre o curso de Esperanto Tavoko.\n"
    "\n"
    "  --sen-progreso  não lê nem grava o seu progresso (o mesmo que TAVOKO_SEN_PROGRESO=1)\n"
    "  --help          mostra esta ajuda e sai\n"
    "\n"
    "O progresso fica em $XDG_DATA_HOME/tavoko/progreso.sqlite, ou em\n"
    "~/.local/share/tavoko/progreso.sqlite quando XDG_DATA_HOME não está definida.\n"
    "Para recomeçar do zero, feche o Tavoko e apague esse arquivo.\n";

CommandLine readCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (const std::string& a : arguments) {
    if (a == "--help" || a == "-h") {
      line.help = true;
    } else if (a == "--sen-progreso") {
      line.withoutProgress = true;
    } else if (line.error.empty()) {
      // Only the first unknown argument is kept, yet the loop goes on: "--foo --help" sets both
      // error and help, and main then prints the help.
      line.error = "opção desconhecida: " + a;
    }
  }
  return line;
}

}  // namespace app
