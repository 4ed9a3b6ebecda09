#pragma once
// Base of a team record: the id alone.
struct Team
{
    int teamid = 0;
};
