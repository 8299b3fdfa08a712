/*
 * The baker's command line: without a subcommand it bakes everything, import adds an outside model
 * and sheet draws pictures for inspection. Options are bound to local variables that parsing fills
 * in, and main then hands them to one of three functions, whose result is the exit status.
 * Exceptions end up in main's handler, which prints them and returns 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/dioramas/OutsideModel.h"
#include "bake/dioramas/Sheet.h"
#include "bake/frame/Disk.h"
#include "bake/frame/Oven.h"
#include "bake/frame/Plan.h"

using namespace kestrapine::bake;

namespace {

// A failing step doesn't stop the others: the bake runs to its end, prints every error and then
// returns 1, so that a calling script notices.
int BakeAll(const std::string& root, const std::string& assets) {
  const Oven::Report report = Oven::Bake(Plan::FromRecipes(root, assets).steps, assets);
  for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
  fmt::print("Baked: {} steps run, {} files written, {} removed\n", report.stepsRun, report.filesWritten,
             report.filesRemoved);
  return report.errors.empty() ? 0 : 1;
}

int Import(const std::string& model, const std::string& assets) {
  ImportOutsideModel(model, assets);
  fmt::print("Imported {} into {}\n", model, assets);
  return 0;
}

// With an id this also prints a report on the diorama before drawing it; without one it draws the
// contact sheet.
int DrawSheet(const Sheet& sheet, const std::string& id, const std::string& picture) {
  if (!id.empty()) fmt::print("{}", Sheet::Report(id));
  WriteIfChanged(picture, (id.empty() ? sheet.Contact() : sheet.FourSides(id)).ToPng());
  return 0;
}

}  // namespace

int main(int argc, char** argv) try {
  std::string root = ".";
  std::string assets = "build/assets";
  CLI::App app("Turns the sources under content/ into the game's assets.");
  app.add_option("--root", root, "The repository")->capture_default_str();
  app.add_option("--assets", assets, "The baked folder")->capture_default_str();
  // Lets --root and --assets come after a subcommand's name as well. Subcommands copy this setting
  // when they are added, so it must be set before them.
  app.fallthrough();

  std::string model;
  CLI::App* importing = app.add_subcommand("import", "Adds an outside model to the baked folder");
  importing->add_option("model", model, "A .glb file, whose stem becomes the diorama's id")->required();

  // The options below write straight into this sheet, so its own initial values serve as their
  // defaults.
  Sheet sheet;
  std::string id;
  std::string picture = "build/sheet.png";
  CLI::App* drawing = app.add_subcommand("sheet", "Draws a diorama from four sides, or all of them from one");
  drawing->add_option("id", id, "The diorama");
  drawing->add_option("-o,--output", picture, "The PNG file")->capture_default_str();
  drawing->add_option("--size", sheet.side, "Pixels along one view")
      ->capture_default_str()
      ->check(CLI::Range(64, 2048));
  drawing->add_option("--item", sheet.item, "Shows this item alone");
  drawing->add_flag("--replacements", sheet.showsReplacements, "Shows the second of each replaceable pair");

  // On a bad argument or a request for help, this macro prints the message and returns from main.
  CLI11_PARSE(app, argc, argv);
  if (importing->parsed()) return Import(model, assets);
  if (drawing->parsed()) return DrawSheet(sheet, id, picture);
  return BakeAll(root, assets);
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return 1;
}
