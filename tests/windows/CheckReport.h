/*
 * Counts results while printing them, so the closing tally and the exit code come from the same
 * numbers. Lines are flushed as they are written, which keeps the earlier results visible if the
 * hosted plug-in crashes the process.
 */
#pragma once

// Prints one line per check and the closing tally that CI reads.

#include <juce_core/juce_core.h>

#include <iostream>

namespace quelma::windows_check
{
class CheckReport
{
public:
    bool check (bool passed, const juce::String& what, const juce::String& detail = {})
    {
        (passed ? numPassed : numFailed)++;
        print (passed ? "PASS" : "FAIL", what, detail);
        // Returning the verdict lets a caller stop when later steps depend on this check.
        return passed;
    }

    void skip (const juce::String& what, const juce::String& reason)
    {
        ++numSkipped;
        print ("SKIP", what, reason);
    }

    void note (const juce::String& text) { std::cout << "     " << text << std::endl; }

    int printTally() const
    {
        std::cout << numPassed << " passed, " << numFailed << " failed";
        if (numSkipped > 0)
            std::cout << ", " << numSkipped << " skipped";
        std::cout << std::endl;
        // Skipped checks leave the exit code at 0; a single failure makes it 1.
        return numFailed == 0 ? 0 : 1;
    }

private:
    static void print (const char* verdict, const juce::String& what, const juce::String& detail)
    {
        std::cout << verdict << ": " << what;
        if (detail.isNotEmpty())
            std::cout << " (" << detail << ")";
        std::cout << std::endl;
    }

    int numPassed = 0, numFailed = 0, numSkipped = 0;
};
} // namespace quelma::windows_check
