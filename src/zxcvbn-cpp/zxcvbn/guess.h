#ifndef ZXCVBN_GUESS_H
#define ZXCVBN_GUESS_H

// Root of the guess models.
class Guess
{
};

#endif
