#pragma once
// Every shared record of the menu and the match.
#include "data/records/account_records.hpp"
#include "data/records/car_records.hpp"
#include "data/records/match_records.hpp"
#include "data/records/progression_records.hpp"
#include "data/records/shop_records.hpp"
