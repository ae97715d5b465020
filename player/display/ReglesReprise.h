#pragma once
#include "FichierReprise.h"

#include <QDate>
#include <optional>

// The date rules of the player's first opening.
namespace ReglesReprise {
// The last course is reopened without asking when its day is today or one
// of the two days before.
bool dernierCoursRecent(const QDate& jour, const QDate& aujourdhui);
// The entry to start at from the resume file: its index when the file is at
// most 5 days old and the index is an entry of the course, else 0. No value
// when the file is missing or unreadable or its date is not one.
std::optional<int> indexDeReprise(const std::optional<FichierReprise::Lecture>& lecture, int vues,
                                  const QDate& aujourdhui);
}
