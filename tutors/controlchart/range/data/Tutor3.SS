MARLOWICK-GRID 1
# The lecture's example: five cans of cola from a 15 ounce filling machine,
# one sample a row in rows 3 to 17, the sample range in column 7.
size 7 17
font 8.25 0 MS Sans Serif
colwidth 0 2
cell 1 2 Sample
cell 2 2 Can 1
cell 3 2 Can 2
cell 4 2 Can 3
cell 5 2 Can 4
cell 6 2 Can 5
cell 7 2 Range
cell 1 3 1
cell 2 3 14.97
cell 3 3 15.02
cell 4 3 14.99
cell 5 3 14.98
cell 6 3 15.01
cell 7 3 0.05
cell 1 4 2
cell 2 4 15.05
cell 3 4 15.01
cell 4 4 14.99
cell 5 4 15.04
cell 6 4 14.98
cell 7 4 0.07
cell 1 5 3
cell 2 5 15.01
cell 3 5 15.00
cell 4 5 15.02
cell 5 5 14.99
cell 6 5 15.03
cell 7 5 0.04
cell 1 6 4
cell 2 6 15.01
cell 3 6 15.05
cell 4 6 15.00
cell 5 6 15.06
cell 6 6 15.03
cell 7 6 0.06
cell 1 7 5
cell 2 7 15.04
cell 3 7 14.97
cell 4 7 15.05
cell 5 7 15.01
cell 6 7 14.98
cell 7 7 0.08
cell 1 8 6
cell 2 8 14.98
cell 3 8 15.03
cell 4 8 15.00
cell 5 8 14.99
cell 6 8 15.02
cell 7 8 0.05
cell 1 9 7
cell 2 9 15.06
cell 3 9 15.02
cell 4 9 15.00
cell 5 9 15.05
cell 6 9 14.99
cell 7 9 0.07
cell 1 10 8
cell 2 10 15.03
cell 3 10 15.01
cell 4 10 15.05
cell 5 10 15.00
cell 6 10 15.06
cell 7 10 0.06
cell 1 11 9
cell 2 11 14.98
cell 3 11 15.00
cell 4 11 14.97
cell 5 11 15.01
cell 6 11 14.99
cell 7 11 0.04
cell 1 12 10
cell 2 12 15.02
cell 3 12 14.98
cell 4 12 15.03
cell 5 12 15.00
cell 6 12 14.99
cell 7 12 0.05
cell 1 13 11
cell 2 13 14.99
cell 3 13 15.06
cell 4 13 15.02
cell 5 13 15.00
cell 6 13 15.05
cell 7 13 0.07
cell 1 14 12
cell 2 14 15.06
cell 3 14 15.03
cell 4 14 15.01
cell 5 14 15.05
cell 6 14 15.00
cell 7 14 0.06
cell 1 15 13
cell 2 15 14.99
cell 3 15 14.98
cell 4 15 15.01
cell 5 15 14.97
cell 6 15 15.02
cell 7 15 0.05
cell 1 16 14
cell 2 16 14.99
cell 3 16 15.05
cell 4 16 14.98
cell 5 16 15.06
cell 6 16 15.02
cell 7 16 0.08
cell 1 17 15
cell 2 17 15.06
cell 3 17 14.99
cell 4 17 15.07
cell 5 17 15.03
cell 6 17 15.00
cell 7 17 0.08
