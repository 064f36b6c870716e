/*
 * Keeps one table from template name to TemplateKind, filled through SetKind and asked through
 * KindOf, which answers Other for a name nobody set.
 */
#include "game/buildings/BuildableTemplates.h"

#include <map>

namespace game::BuildableTemplates {

namespace {
std::map<std::string, TemplateKind>& Kinds() {
  static std::map<std::string, TemplateKind> kinds;
  return kinds;
}
}  // namespace

void SetKind(const std::string& templateName, TemplateKind kind) { Kinds()[templateName] = kind; }

TemplateKind KindOf(const std::string& templateName) {
  auto it = Kinds().find(templateName);
  return it == Kinds().end() ? TemplateKind::Other : it->second;
}

}  // namespace game::BuildableTemplates
