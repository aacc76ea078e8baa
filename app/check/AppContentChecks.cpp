/*
 * Inspects a built scene for wiring mistakes in swap pairs, pagers and localised texts, and
 * returns them as findings instead of logging or changing anything. All joins the scene checks in
 * a fixed order; the check for duplicate ids runs inside LocalizerTexts, once for each table met
 * there. Scene findings carry a pointer into the scene's own components or items, so the scene has
 * to outlive any use of that pointer.
 */
#include "app/check/AppContentChecks.h"

#include <algorithm>
#include <functional>
#include <set>

#include "app/pager/DefaultPagerUI.h"
#include "app/pager/Pager.h"
#include "app/pager/Swapper.h"
#include "app/text/CSVLocalizeViewer.h"
#include "app/text/CsvText.h"
#include "app/text/ScriptableTextData.h"
#include "app/text/TextAsset.h"
#include "app/text/TextDataLocalizeViewer.h"
#include "platform/scene/Scene.h"

namespace Ember {
namespace {

// Scene Title, object path Menu/Left and type Swapper give "Title:/Menu/Left#Swapper".
std::string Where(const Platform::Scene& scene, const Platform::Component& component, const char* type) {
    return scene.Name() + ":/" + component.GetObject()->Path() + "#" + type;
}

}  // namespace

std::vector<ContentFinding> AppContentChecks::SwapPairs(const Platform::Scene& scene) {
    std::vector<ContentFinding> found;
    for (const Swapper* side : scene.FindComponents<Swapper>()) {
        std::string where = Where(scene, *side, "Swapper");
        const Swapper* pare = side->GetPare();
        // Ends the checks for this side, since the ones below read through pare and compare two
        // different sides.
        if (!pare || pare == side) {
            found.push_back({where, "pare names no other Swapper", true, side});
            continue;
        }
        // Judged from each side on its own. If A names B while B and C name each other, only A is
        // reported here, and B and C go on to be checked as a pair.
        if (pare->GetPare() != side) {
            found.push_back({where, "its pare " + pare->GetObject()->Path() + " does not name it back", true, side});
            continue;
        }
        // Report each complete pair once, from its first side in the scene.
        if (std::less<const Swapper*>{}(pare, side)) continue;
        // Exactly one side must be off. Once the two flags are equal, this side's flag alone tells
        // which message fits.
        if (side->GetIsOff() == pare->GetIsOff())
            found.push_back({where, side->GetIsOff() ? "both sides of the pair are marked off"
                                                     : "neither side of the pair is marked off",
                             true, side});
    }
    return found;
}

std::vector<ContentFinding> AppContentChecks::PagerPages(const Platform::Scene& scene) {
    std::vector<ContentFinding> found;
    for (const DefaultPagerUI* ui : scene.FindComponents<DefaultPagerUI>()) {
        std::string where = Where(scene, *ui, "DefaultPagerUI");
        const Pager* pager = ui->pager();
        if (!pager) {
            found.push_back({where, "no Pager on the same object", true, ui});
            continue;
        }
        // Without a root there are no pages to count, so the pager passes with no finding.
        if (!ui->pagerRoot) continue;
        int pages = ui->pagerRoot->ChildCount();
        // Only a warning, because spare pages do no harm to the values the pager can take; values
        // without a page are caught below as an error.
        if (pages != pager->amount)
            found.push_back({where, std::to_string(pages) + " pages for an amount of " + std::to_string(pager->amount), false, ui});
        // The pager's values are used directly as page indexes, counted from 0. With minNum 1,
        // amount 3 and 3 pages the counts agree, yet the values run from 1 to 3 and page 3 does
        // not exist, so this is an error without a warning.
        int first = pager->minNum, last = pager->minNum + pager->amount - 1;
        if (pager->amount > 0 && (first < 0 || last >= pages))
            found.push_back({where, "values " + std::to_string(first) + " to " + std::to_string(last) +
                                        " need pages 0 to " + std::to_string(std::max(last, 0)) + ", there are " +
                                        std::to_string(pages),
                             true, ui});
    }
    return found;
}

std::vector<ContentFinding> AppContentChecks::TextIds(const ScriptableTextData& table, const std::string& name) {
    std::vector<ContentFinding> found;
    // Keeps each id to one finding, even if the table lists it as overlapping several times.
    std::set<std::string> reported;
    for (const std::string& id : table.OverlappingIDs())
        if (reported.insert(id).second) found.push_back({name, "ID [ " + id + " ] is used by more than one item", true});
    return found;
}

std::vector<ContentFinding> AppContentChecks::LocalizerTexts(const Platform::Scene& scene) {
    std::vector<ContentFinding> found;
    std::set<const ScriptableTextData*> tables;
    for (const TextDataLocalizeViewer* viewer : scene.FindComponents<TextDataLocalizeViewer>()) {
        std::string where = Where(scene, *viewer, "TextDataLocalizeViewer");
        for (const TextDataLocalizerItem& item : viewer->items) {
            if (!item.data) continue;
            // Several items can share one table. Its duplicates are reported once, under the first
            // viewer that uses it, while the id lookup below still runs for every item.
            if (tables.insert(item.data.get()).second) {
                auto duplicates = TextIds(*item.data, where + " (its table)");
                found.insert(found.end(), duplicates.begin(), duplicates.end());
            }
            // An item with an empty id is passed over. The finding points at the item's ID field
            // so that the problem can be placed where content wrote it.
            if (!item.ID.empty() && !item.data->HasID(item.ID))
                found.push_back({where, "the table has no ID [ " + item.ID + " ]", true, &item.ID});
        }
    }
    for (const CSVLocalizeViewer* viewer : scene.FindComponents<CSVLocalizeViewer>()) {
        std::string where = Where(scene, *viewer, "CSVLocalizeViewer");
        for (const CSVLocalizeItem& item : viewer->items) {
            // An item lacking either its id or its file is skipped, as there is nothing to look
            // up.
            if (item.ID.empty() || !item.csvFile) continue;
            auto ids = CsvText::IDs(item.csvFile->text);
            if (std::find(ids.begin(), ids.end(), item.ID) == ids.end())
                found.push_back({where, item.csvFile->path + " has no line with ID [ " + item.ID + " ]", true, &item.ID});
        }
    }
    return found;
}

std::vector<ContentFinding> AppContentChecks::All(const Platform::Scene& scene) {
    std::vector<ContentFinding> all;
    // Each part is finished before any joining starts, and the findings keep this order: swap
    // pairs, pagers, then texts.
    for (auto part : {SwapPairs(scene), PagerPages(scene), LocalizerTexts(scene)}) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace Ember
