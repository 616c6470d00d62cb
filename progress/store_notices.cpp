#include "store_notices.h"

#include "text/course_text.h"

namespace progress {

namespace {

std::string quoted(const std::string& path) {
  return "\"" + path + "\"";
}

std::string causeText(Cause cause, const std::string& path) {
  switch (cause) {
    case Cause::NoHome:
      return "não há pasta pessoal (nem HOME nem XDG_DATA_HOME indicam uma pasta)";
    case Cause::NotAFolder:
      return "o caminho " + quoted(path) + " passa por um arquivo que não é uma pasta";
    case Cause::IsAFolder:
      return quoted(path) + " é uma pasta, não um arquivo";
    case Cause::IsAPipe:
      return quoted(path) + " é um pipe ou socket, não um arquivo comum";
    case Cause::IsADevice:
      return quoted(path) + " é um dispositivo, não um arquivo comum";
    case Cause::Unreadable:
      return "não há permissão de leitura para " + quoted(path);
    case Cause::ReadOnlyFile:
      return "não há permissão de escrita para o arquivo " + quoted(path);
    case Cause::ReadOnlyFolder:
      return "não há permissão de escrita na pasta " + quoted(path);
    case Cause::DiskFull:
      return "o disco onde fica " + quoted(path) + " está cheio";
    case Cause::Locked:
      return "outro programa mantém o arquivo " + quoted(path) + " bloqueado";
    case Cause::Other:
      break;
  }
  return "houve um erro ao gravar em " + quoted(path);
}

}  // namespace

std::string damagedNotice(const std::string& movedTo, int64_t kept) {
  std::string s =
      "O arquivo de progresso estava danificado ou não era do Tavoko, por isso foi guardado "
      "à parte como " +
      quoted(movedTo);
  if (kept > 0) {
    s +=
        "; " + std::to_string(kept) +
        (kept == 1 ? " registro legível foi recuperado" : " registros legíveis foram recuperados") +
        " no novo arquivo, e o resto do seu progresso recomeça do zero.";
  } else {
    s += " e o seu progresso recomeça do zero.";
  }
  return text::fromUtf8(s);
}

std::string newerNotice(const std::string& movedTo) {
  return text::fromUtf8(
      "O arquivo de progresso foi gravado por uma versão mais nova do Tavoko, "
      "por isso foi guardado à parte como " +
      quoted(movedTo) + " e esta versão recomeça o seu progresso do zero.");
}

std::string unsavedNotice(Cause cause, const std::string& path) {
  return text::fromUtf8("Não é possível gravar o seu progresso: " + causeText(cause, path) +
                        ". O curso continua normalmente, mas o que você fizer agora não será "
                        "lembrado na próxima vez.");
}

std::string lockedNotice(const std::string& path) {
  return text::fromUtf8("Outro programa mantém o arquivo de progresso " + quoted(path) +
                        " bloqueado. O que você fizer fica guardado e será gravado assim que "
                        "ele o liberar.");
}

}  // namespace progress
