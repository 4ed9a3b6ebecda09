#pragma once
// Base of a league record: ids alone.
struct League
{
    int leagueid = 0;
    int countryid = 0;
};
