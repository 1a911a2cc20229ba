// The derived files, each made whole from the catalogue, the plan and the campaign.
#pragma once

#include <map>
#include <string>

#include "campaign.h"

namespace content {

// File contents, by path below the repository's root.
using Files = std::map<std::string, std::string>;

// The tables about items: chains, recipes, the first boards and drops, the items shop.
Files ItemTables(const Catalogue& catalogue, const Plan& plan, const Campaign& campaign);

// The tables about progress: orders, levels, milestones, discoveries, furniture prices.
Files CampaignTables(const Catalogue& catalogue, const Plan& plan, const Campaign& campaign);

// Names, descriptions and titles in every language.
Files Texts(const Catalogue& catalogue, const Plan& plan, const Campaign& campaign);

}  // namespace content
