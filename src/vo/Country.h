#pragma once
// Base of a country record: the id alone.
struct Country
{
    int countryid = 0;
};
