// The text of the program's guide. Every topic starts with a paragraph "$" + title; the
// document ends with a paragraph holding only "$". The character "$" stands nowhere else.
#include "services/Guida.h"

namespace qn {

namespace {

constexpr std::string_view Testo = R"guida($PRESENTAZIONE
Benvenuti in Quendrixnova, il banco di lavoro per chi studia il Lotto, il SuperEnalotto e il 10eLotto.
Il programma tiene accanto a sé l'archivio completo delle estrazioni del Lotto dal 7 gennaio 1871, l'archivio del SuperEnalotto e ne ricava le statistiche che i giocatori usano ogni giorno: ritardi attuali, ritardi storici e medi, sortite, presenze, frequenze, formazioni di numeri, serie personali, previsioni, sistemi ridotti e integrali con le loro condizioni, il conto delle giocate.
La finestra principale contiene tutte le altre. Dal menu si apre ogni strumento; ogni finestra lavora sullo stesso archivio e sullo stesso intervallo di ricerca, cioè sul tratto di estrazioni compreso tra una prima e un'ultima estrazione scelte dall'utente. L'intervallo si cambia con il pannello "Impostazioni Ricerca" in basso, che compare quando il puntatore passa sulla barra di stato, oppure con il tasto destro del mouse sullo sfondo della finestra principale. Quando l'intervallo cambia, tutte le finestre aperte si aggiornano.
La barra degli strumenti raccoglie i comandi più usati: documenti di testo, stampa della finestra attiva, sistemi, calcolo vincita, contabilità, archivio, serie, tabelle, opzioni, intervallo di ricerca, questa guida e la lente d'ingrandimento. Il pulsante di stampa stampa la finestra che si sta guardando, con un'intestazione che riporta il numero di pagina, il nome della ricevitoria indicato nelle opzioni e il titolo della finestra.
In ogni finestra il pulsante della guida apre direttamente l'argomento che la riguarda. Da qui si può scorrere il sommario a sinistra: i gruppi si aprono con un clic e ogni voce mostra il suo argomento; il pulsante "Sommario" riporta all'elenco e "Chiudi" chiude la guida.
Prima di inserire nuove estrazioni è buona abitudine fare una copia dell'archivio: se ne parla alla voce Gestione backup.
$Storia del lotto
Il Lotto nasce a Genova nel Cinquecento. Due volte l'anno la Repubblica sorteggiava i nomi dei cittadini chiamati a governarla e la gente prese a scommettere su quali nomi sarebbero usciti. Con il tempo i nomi furono sostituiti dai numeri da 1 a 90 e il gioco si diffuse negli altri stati italiani, spesso vietato dalle autorità e subito dopo adottato da esse come fonte di entrate.
Con l'unità d'Italia il gioco divenne un servizio dello Stato. L'archivio di questo programma comincia con l'estrazione del 7 gennaio 1871, quando le estrazioni si tenevano sulle ruote di Firenze, Milano, Napoli, Palermo, Roma, Torino e Venezia. La ruota di Bari si è aggiunta con l'estrazione del 2 maggio 1874, quelle di Cagliari e di Genova nel 1939; nelle estrazioni precedenti le loro colonne restano vuote e il programma non le conta.
Per gran parte della sua storia l'estrazione è stata settimanale. Negli ultimi decenni gli appuntamenti sono diventati più frequenti e nel 2005 è nata la Ruota Nazionale, l'undicesima, con un'estrazione propria di cinque numeri: nell'archivio compare dalla 7440ª estrazione in poi.
Per secoli i giocatori hanno annotato a mano ritardi, frequenze e coincidenze tra i numeri, costruendo metodi e tabelle. Le statistiche del programma proseguono quella tradizione con il calcolo: descrivono ciò che è accaduto nelle estrazioni passate. Ogni estrazione resta un evento indipendente dalle precedenti e nessuna statistica può garantirne l'esito.
$Regolamento del superenalotto
Il SuperEnalotto è nato alla fine del 1997. A ogni concorso si estraggono sei numeri da 1 a 90, poi un settimo numero, il Jolly, e un numero a parte, il SuperStar.
La giocata base è la colonna di sei numeri. Si vince indovinando almeno due dei sei numeri estratti; le categorie di vincita sono il punti 6, il punti 5+1 (cinque numeri più il Jolly), il punti 5, il punti 4, il punti 3 e il punti 2. Le vincite delle categorie maggiori dipendono dal montepremi del concorso e da quante giocate vincenti lo dividono; il montepremi del punti 6 non vinto passa al concorso successivo e forma il jackpot.
Il SuperStar è un'opzione che si aggiunge alla colonna: se il numero SuperStar indovinato si accompagna ai numeri della colonna, le vincite sono moltiplicate secondo la tabella del regolamento, e si vince qualcosa anche con il solo SuperStar o con un numero più il SuperStar.
Più colonne si possono giocare insieme con un sistema: integrale, che sviluppa tutte le sestine dei numeri scelti, oppure ridotto, che ne sviluppa solo una parte garantendo una vincita minima se i numeri estratti stanno tra quelli scelti. Il costo di ogni colonna, il numero minimo di colonne e le quote sono quelli del regolamento in vigore.
Nel programma l'archivio del SuperEnalotto si gestisce dal menu Superenalotto; i sistemi si costruiscono con "Nuovo Sistema".
$Regolamento del lotto
Il Lotto si gioca sui numeri da 1 a 90. A ogni estrazione, su ciascuna delle dieci ruote regionali (Bari, Cagliari, Firenze, Genova, Milano, Napoli, Palermo, Roma, Torino, Venezia) e sulla Ruota Nazionale si estraggono cinque numeri, uno dopo l'altro.
Il giocatore sceglie da 1 a 10 numeri, la ruota o le ruote su cui giocarli (anche tutte insieme) e la sorte, cioè quanti numeri vuole indovinare: estratto (uno), ambo (due), terno (tre), quaterna (quattro), cinquina (cinque). C'è anche l'estratto determinato, in cui si indica anche la posizione di uscita del numero, dal primo al quinto estratto.
La vincita è la posta moltiplicata per il premio della sorte. Il premio fissato per una sola combinazione su una sola ruota si divide per il numero di combinazioni giocate (ad esempio con tre numeri giocati per ambo le combinazioni sono tre) e per il numero di ruote. Sulle vincite si applica la ritenuta prevista dalla legge. Gli importi dei premi e la ritenuta si impostano nelle opzioni del programma e si consultano nel Prontuario vincite e nel Calcolo vincita.
Le poste minime e massime, i giorni delle estrazioni e i tempi per riscuotere sono fissati dal regolamento in vigore, che conviene sempre consultare presso la ricevitoria.
$Regolamento del 10eLotto
Il 10eLotto è legato alle estrazioni del Lotto. Il giocatore sceglie da 1 a 10 numeri da 1 a 90 e vince in base a quanti ne trova tra i venti numeri vincenti del concorso.
I venti numeri vincenti si ricavano dall'estrazione del Lotto: si prendono i numeri estratti sulle dieci ruote nell'ordine di uscita, prima i primi estratti da Bari a Venezia, poi i secondi e così via, scartando quelli già presi, finché se ne hanno venti diversi. Per questo il programma non conserva un archivio a parte: ogni estrazione del 10eLotto viene ricavata dall'estrazione del Lotto della stessa data, quando tutte le ruote sono state estratte.
Le vincite dipendono da quanti numeri si giocano e da quanti se ne indovinano, secondo una tabella fissa di moltiplicatori della posta; alcune giocate vincono anche con pochi o nessun numero indovinato. Il regolamento prevede anche opzioni legate al primo numero estratto sulla ruota di Bari.
Nel programma il 10eLotto ha un suo archivio per anno con il tabellone, le tabelle statistiche, il costruttore di sistemi e la schedina.
$Superenalotto
Il menu Superenalotto raccoglie le finestre dedicate a questo gioco.
"Gestione Estrazioni" mostra l'archivio del SuperEnalotto, dal concorso più recente all'indietro, con il numero del concorso e l'indice annuale. Da qui si inserisce un nuovo concorso a mano, dagli appunti o dalla pagina dei risultati indicata nelle opzioni, si corregge, si inserisce o si cancella un concorso e si aggiorna l'intero archivio dal server di aggiornamento. Per ogni concorso elencato si vedono somma, pari e dispari e coppie consecutive.
"Tabellone Analitico" colloca ogni numero alla riga del suo ritardo e permette di evidenziare gruppi, presenze e la previsione del sistema aperto; un clic su un numero lo aggiunge o lo toglie dalla previsione del costruttore attivo.
"Tabelle Statistiche" calcola sull'intervallo scelto ritardi, ritardi storici e sortite di decine, figure, cadenze, controfigure, delle serie di una tabella personale, dei numeri, degli ambi, del SuperStar e degli ambi di un capogioco.
"Nuovo Sistema" apre un costruttore: si scelgono i numeri sulla griglia, il tipo di sistema (integrale, immediato o ridotto) e le condizioni (numeri fissi, pari e dispari, consecutivi, somma, gruppi). "Elabora" sviluppa le colonne e ne mostra costo e risparmio; lo sviluppo si salva, si stampa come elenco o su schedine e si controlla contro i numeri estratti o contro gli ultimi concorsi dell'archivio.
$Gestione archivio
La finestra Gestione Estrazioni (tasto F2) è il cuore del programma: mostra le estrazioni del Lotto una alla volta e permette di tenere aggiornato l'archivio.
La barra di scorrimento sposta l'estrazione mostrata; i pulsanti portano alla prima e all'ultima. La griglia riporta per ogni ruota i cinque numeri; sopra si leggono la data con il giorno della settimana, l'indice dell'estrazione nell'archivio e gli indici annuale e mensile; sotto c'è la Ruota Nazionale quando esiste.
Le schede a lato analizzano l'estrazione mostrata: somme, distanze e differenze dei numeri, decine, cadenze e figure, le ultime diciotto estrazioni di una ruota, le ripetizioni rispetto all'estrazione precedente, la ricerca di un'estrazione per data o per indice e l'evidenziazione delle proprie serie e tabelle.
Per aggiungere l'estrazione più recente si preme "Inserisci": si sceglie la data nelle tre liste e si scrivono i numeri nelle celle, oppure si prelevano dagli appunti o dalla pagina dei risultati. "Salva" controlla che ogni ruota abbia cinque numeri diversi da 1 a 90 e archivia l'estrazione. Un'estrazione già archiviata si corregge, si inserisce dopo quella mostrata o si cancella con i pulsanti della scheda di modifica: entrambi i file dell'archivio vengono riscritti insieme e, se qualcosa va storto, restano com'erano.
Il pulsante di aggiornamento completo sostituisce l'archivio con quello pubblicato sul server di aggiornamento indicato nelle impostazioni, dopo aver controllato ogni file scaricato. Con il pulsante di stampa della barra degli strumenti si stampa l'estrazione mostrata.
$Gestione archivi personali
Un archivio personale è una scelta di estrazioni dell'archivio completo, salvata in un file con estensione ".arc" nella cartella Impostazioni. Serve a studiare solo certe estrazioni: quelle di un giorno della settimana, di certi mesi o anni, con un certo indice mensile, e così via.
Nella finestra si impostano i filtri e si preme "Genera": il programma percorre l'archivio e scrive le estrazioni che li soddisfano nel nuovo archivio. "Carica" rende l'archivio selezionato l'archivio in uso: da quel momento le finestre delle formazioni, delle tabelle e delle serie lavorano sulle sue estrazioni, dalla prima all'ultima, invece che sull'intervallo di ricerca. "Elimina" cancella l'archivio selezionato; "Dettagli" mostra quante estrazioni contiene, le date, la distribuzione per anni, mesi e giorni e altri riepiloghi.
Si può anche generare un archivio di estrazioni casuali, utile per confrontare le statistiche reali con quelle del puro caso.
Per tornare all'archivio completo si sceglie di nuovo l'archivio completo nella stessa finestra.
$Gestione backup
La finestra Gestione Backup, nel menu Utilità, conserva copie datate della cartella Archivio e ne rimette al suo posto una quando serve.
Nella scheda "Crea Backup" il pulsante "Crea Backup" copia tutti i file della cartella Archivio in una nuova cartella, dentro la cartella mostrata (all'inizio la cartella Backup del programma). La cartella prende il nome dalla data dell'ultima estrazione archiviata, ad esempio 21_8_2026_BK, e contiene una cartella Archivio con la copia. La copia viene scritta prima sotto un nome provvisorio e prende il suo nome solo quando è completa. Se un backup con quel nome esiste già, il programma lo dice e non lo sovrascrive. "Svuota Backup" elimina tutte le cartelle di backup, cioè quelle il cui nome termina con _BK; le altre cartelle restano. Un singolo backup si elimina con il tasto destro del mouse sul suo nome.
Nella scheda "Ripristina Backup" si sceglie una cartella di backup e si preme "Ripristina". Prima di toccare qualcosa il programma controlla che i file del backup siano integri; poi chiude le finestre aperte, sostituisce i file dell'archivio in un'unica operazione e riparte con l'archivio ripristinato. Se il backup è danneggiato, o se qualcosa non riesce, l'archivio attuale resta com'era.
La scheda "Preleva dal Web" chiede al server di aggiornamento fino a quale estrazione arriva il suo archivio: se è più recente del vostro, il programma propone di aprire la pagina indicata dal server; altrimenti vi dice che l'archivio è già aggiornato.
Con la voce di menu "Auto Backup" spuntata, a ogni avvio il programma fa da solo il backup dell'ultima estrazione nella cartella Backup, se non esiste già.
$Estratti top in ambo
Questa finestra cerca gli ambi più in ritardo formati con i numeri più ritardatari.
La prima griglia mostra la classifica dei numeri più in ritardo. Un clic su un numero lo sceglie come capogioco: le altre due griglie ricevono a turno i numeri scelti. Con "Elabora Ambi" il programma calcola sull'intervallo di ricerca il ritardo degli 89 ambi che ciascun capogioco forma con gli altri numeri, ruota per ruota, e li mette in ordine dal più ritardatario.
Si leggono così, per ogni numero scelto, i compagni con cui non esce in ambo da più tempo. Le date sotto le griglie ricordano l'intervallo analizzato.
$Ambi centenari    
Un ambo è centenario quando non esce su nessuna ruota da cento estrazioni o più. Questa finestra elenca, per ogni numero, gli ambi centenari che lo contengono, in ordine di ritardo, e mostra in un grafico quanti ne ha ciascun numero.
La griglia ha una colonna per numero: in testa il numero, sotto i compagni con cui forma un ambo centenario. I numeri con molte colonne piene sono quelli che da più tempo non escono in coppia con gli altri.
Con il pulsante di stampa della barra degli strumenti si stampa l'elenco, una riga per numero, con il numero tra parentesi seguito dai suoi compagni.
$Con capogioco
La ricerca con capogioco trova le serie più ritardatarie che contengono uno o più numeri scelti, detti capogioco.
Si scelgono i capogioco, la lunghezza della serie, la sorte (ambo o terno) e la ruota o tutte le ruote. Il programma completa i capogioco con ogni possibile gruppo di altri numeri, misura per ciascuna serie il ritardo attuale per la sorte scelta e tiene le migliori. Il calcolo può essere lungo: si interrompe con il pulsante di arresto.
Il risultato è una griglia ordinata per ritardo. Un clic su una riga salva la serie nell'archivio delle serie, dove la si ritrova nella Gestione serie.
$Estratti e ambi top
Le finestre del menu Top elencano i numeri e gli ambi più interessanti per ritardo o per frequenza.
"Estratti Top per Ritardo" mostra per ogni ruota e per tutte le ruote i dieci numeri più in ritardo sull'intervallo di ricerca; sono evidenziati i ritardi di 80 e di 100 estrazioni o più. "Estratti Top per Sortite" mostra i dieci numeri usciti più volte.
"Ambi Top per Ritardo" elenca per ogni ruota i dieci ambi più ritardatari dell'intero archivio, con una classifica generale dei dieci più ritardatari tra tutti; sono evidenziati gli ambi che contengono il numero più ritardatario della ruota. "Ambi Top per Sortite" elenca gli ambi usciti più spesso.
Le griglie si stampano con il pulsante di stampa; l'ambo scelto si può passare alla finestra delle serie per studiarlo a fondo.
$Formazioni
Le finestre delle formazioni studiano gruppi fissi di numeri: decine, figure, cadenze, controfigure, quartine radicali, ambi gemelli, vertibili, terzine simmetriche, cinquine pentagonali, sestine esagonali, ambi complementari, consecutivi e simmetrici, oltre alle tabelle personali.
La griglia ha un blocco di tre colonne per gruppo: ritardo attuale (Rit), ritardo storico (Sto) e sortite (Sor). Le righe sono le ruote, con in testa la riga "Tutte" che considera tutte le ruote insieme; il blocco "Per Ruota" riassume tutti i gruppi insieme ruota per ruota. Un trattino indica un gruppo mai uscito per quella sorte.
"Elabora Ambo", "Elabora Terno" ed "Elabora Estratto" calcolano le statistiche per la sorte scelta sull'intervallo di ricerca, oppure su tutto l'archivio personale in uso. Un ritardo storico evidenziato in azzurro è più basso del ritardo attuale: il gruppo sta vivendo il suo ritardo più lungo.
Si può evidenziare ogni ritardo superiore a un valore scritto nella casella, con il colore preferito; un clic sull'intestazione di una colonna ordina le righe. Spuntando un gruppo nell'elenco e premendo "Elabora Serie" lo si apre nella finestra delle serie. Alcune formazioni offrono anche la vista a gabbie, che mostra come i gruppi si sono presentati nelle ultime estrazioni.
$Tabellone analitico
Il tabellone analitico mostra in un colpo d'occhio il ritardo di ogni numero su ogni ruota: ogni numero sta nella riga del suo ritardo, nella colonna della sua ruota e della sua posizione di uscita.
La barra di scorrimento sposta l'estrazione di riferimento, così si vede il tabellone com'era in qualunque momento dell'archivio. Le schede permettono di evidenziare le formazioni classiche, un singolo numero, i ritardi massimi, i numeri centenari, le proprie serie e le posizioni che i numeri dell'ultima estrazione occupavano prima; i livelli di sincronismo colorano i blocchi di righe che contengono numeri vicini per ritardo.
Le righe in alto sono i numeri appena usciti; più si scende, più il ritardo è alto. Il tabellone si stampa con il pulsante di stampa della barra degli strumenti, con i nomi delle ruote in testa alla prima pagina.
$Tabellone estratti
Il tabellone estratti riassume tutti i novanta numeri su tutte le ruote: per ogni numero e per ogni ruota, e per tutte le ruote insieme, riporta il ritardo (Ri), il ritardo storico (St) e le sortite (So) sull'intervallo di ricerca.
Un clic sull'intestazione di una colonna ordina i numeri secondo quel valore, così si trovano subito i più ritardatari o i più frequenti di una ruota; un altro clic inverte l'ordine. Si può cambiare il carattere della griglia per leggerla meglio.
La stampa riproduce la griglia in caratteri piccoli, con una barra tra le ruote e i nomi delle ruote in testa alla prima pagina.
$Statistica Ambi / Estratti
Le due finestre di statistica studiano i numeri e gli ambi su una ruota o su tutte.
Statistica Estratti elenca i novanta numeri con ritardo attuale, sortite, ritardo storico e data dell'ultima uscita, ordinabili per ogni colonna. Scegliendo un numero se ne vedono le uscite una per una e le presenze degli altri numeri nelle stesse estrazioni; un'altra vista mostra lo stesso numero su tutte le ruote con ritardo medio e storico.
Statistica Ambi elenca i 4005 ambi con ritardo e sortite, oppure gli 89 ambi di un capogioco con la data e l'indice dell'ultima uscita. Scegliendo un ambo se ne vedono le uscite e le presenze degli altri numeri.
Tutti i valori si riferiscono all'intervallo di ricerca: spostandolo, le griglie si aggiornano.
$Capogioco con formazione
Questa finestra unisce un numero, il capogioco, a ciascun gruppo di una formazione (decine, figure, cadenze o una propria tabella) e studia le serie così ottenute.
Per ogni serie e per ogni ruota si leggono il ritardo attuale, il ritardo storico e, nelle ultime colonne, il ritardo minimo su tutte le ruote e la somma dei ritardi. Le opzioni stabiliscono quanti elementi della serie devono uscire perché il colpo sia considerato riuscito e come si conta l'ambo.
Selezionando una serie si vedono i ritardi di tutti i suoi ambi; "Elabora Serie" la apre nella finestra delle serie, con il capogioco in testa.
$Sincronismo di livello
Due o più numeri sono sincroni quando hanno lo stesso ritardo o ritardi vicini, cioè sono usciti insieme o quasi insieme l'ultima volta. La finestra raggruppa i numeri di ogni ruota per livello di sincronismo, dal livello 1 al livello 5, e per ogni livello mostra il ritardo del gruppo, il suo ritardo storico, quante volte si è formato e il rapporto tra questi valori, insieme ai numeri che lo compongono.
Si usa per individuare gruppi di numeri che da tempo viaggiano insieme senza uscire. Tutti i valori si riferiscono all'intervallo di ricerca. Lo stesso argomento riguarda il resoconto dei sincronismi delle statistiche di presenza.
$Isocroni a valenza multipla
Un numero è isocrono quando ha lo stesso ritardo su due o più ruote, cioè è uscito nella stessa estrazione su più ruote e da allora non è più uscito su nessuna di esse. La valenza è il numero di ruote interessate.
La griglia elenca per ogni ritardo i numeri isocroni con le loro ruote; si possono elaborare anche gli ambi isocroni, per ritardo dell'estratto o per ritardo dell'ambo. Un numero o un isotopo si evidenziano con un clic, le righe si ordinano per ritardo e un doppio clic apre il gruppo nella finestra delle serie.
"Aggiorna" ricalcola sull'intervallo di ricerca.
$Ripetizione estratti e ambi
Questa finestra conta, ruota per ruota, quante volte un numero o un ambo dell'estrazione precedente si è ripetuto nell'estrazione successiva sulla stessa ruota.
Per ogni ruota si leggono il ritardo della ripetizione (da quante estrazioni non accade), il suo ritardo storico e quante volte è avvenuta nell'intervallo di ricerca, separatamente per l'estratto e per l'ambo. Le ruote non estratte in un concorso non interrompono il conto.
$Da estratto a cinquina
Questa finestra mette a confronto le cinque classifiche dei ritardi: estratti, ambi, terni, quartine e cinquine più ritardatari, ciascuna in una sua griglia.
Un clic su una riga colora in tutte le griglie i numeri che la riga ha in comune con le altre; si possono confrontare anche numeri copiati negli appunti. Il pulsante di ricerca della serie migliore assegna a ogni gruppo un punteggio secondo gli ambi che condivide con le altre classifiche e propone il migliore, che si può salvare o aprire nella finestra delle serie.
$Gestione serie
Una serie è un gruppo da 1 a 20 numeri che si vuole seguire nel tempo. La Gestione serie le raccoglie in un archivio e le passa agli altri strumenti.
Si scrivono i numeri nelle caselle oppure li si incolla dagli appunti; "Salva" aggiunge la serie all'archivio, che compare nell'elenco. Una serie dell'elenco si cancella da sola oppure si svuota l'intero archivio.
Dalla serie scelta si aprono la finestra di ricerca della serie con ritardi e sortite, lo sviluppo in tutti i suoi sottogruppi, i grafici dei ritardi, lo spoglio ruota per ruota con l'ultima uscita, la schedina e il salvataggio come previsione.
$Gestione tabelle
Le tabelle personali sono raccolte di serie create dall'utente, che il programma studia come le formazioni classiche.
Nella finestra si crea una tabella dandole un nome, la si rinomina o la si elimina; a una tabella si aggiungono serie di numeri e se ne tolgono. Una tabella esportata compare nel menu Tabelle Utente: sceglierla apre la sua finestra statistica, con ritardi, ritardi storici e sortite di ogni serie per ambo, terno ed estratto.
"Organizza Tabelle Utente" cambia l'ordine delle tabelle esportate o le toglie dal menu. Le tabelle si usano anche nel Capogioco con formazione, nel tabellone e nelle tabelle statistiche.
$Statistiche di presenza teoriche
Le statistiche di presenza confrontano quanto un numero è uscito con quanto ci si aspetterebbe dal puro caso.
In questa finestra, per ogni numero e ruota, il programma calcola sull'intervallo di ricerca le presenze attese e osservate e alcuni indici che ne misurano lo scarto. Si scelgono la ruota, la statistica e una soglia con il confronto maggiore, uguale o minore; "Elabora" scrive un resoconto con i numeri che la rispettano.
Il resoconto si apre in un documento di testo, che si può leggere, modificare, salvare e stampare come ogni altro documento.
$Statistiche di presenza integrali
La statistica integrale conta, per ogni numero, quante volte si è trovato a ogni valore di ritardo nell'intervallo di ricerca, e ne ricava i valori di presenza che descrivono la sua storia recente.
Si scelgono la ruota, la statistica e le soglie; "Elabora" produce il resoconto dei numeri che le soddisfano, che si apre in un documento di testo. I valori alti indicano numeri che, rispetto al caso, sono stati più presenti del normale alla loro distanza di ritardo attuale.
$Statistiche di presenza markoviane
Le statistiche markoviane studiano il ritardo come una catena di stati: per una ruota si conta quante volte i numeri sono passati da un certo ritardo all'uscita, e se ne ricava per ogni livello di ritardo la frequenza osservata.
Il resoconto breve si apre in un documento di testo. Il pulsante del grafico mostra come il valore di un livello è cambiato nelle ultime estrazioni, e con le frecce si sposta il grafico di un'estrazione indietro o avanti.
$Previsione completa
La previsione completa combina più criteri per scegliere i numeri da giocare su una ruota.
Il programma considera i ritardi, le presenze teoriche e integrali, i candidati markoviani e i punteggi di ritardo e di sortita, assegna un punteggio a ogni numero e li mette in classifica. I numeri migliori vengono mostrati come palline che atterrano sulla finestra. La barra permette di spostare l'estrazione di riferimento per vedere che cosa avrebbe proposto il metodo in passato; i numeri poi usciti lampeggiano.
La previsione si salva nell'archivio delle previsioni o come serie, si stampa, e si passa alla finestra di verifica, che controlla estrazione per estrazione se e quando i numeri sono usciti.
$Analisi e archivio previsioni
Questa finestra calcola per ogni numero e ruota dodici parametri statistici, permette di pesarli e di costruire una classifica, e conserva le previsioni nell'archivio.
Nella scheda dei parametri si sceglie la ruota e si leggono i valori; nella scheda della classifica si fissano le soglie, la modalità e i pesi e si ottiene l'elenco dei numeri migliori, anche per tutte le ruote in automatico. Le previsioni scelte si salvano nell'archivio, che si può filtrare per ruota, controllare una previsione per volta con un resoconto o un grafico, oppure controllare per intero con un riepilogo dei risultati. Una previsione si cancella dall'elenco; l'archivio si può anche svuotare.
$Opzioni
La finestra Opzioni raccoglie le impostazioni del programma, che vengono salvate nel file Impostazioni/Quendrix.ini.
Si impostano tra l'altro: il nome della ricevitoria stampato in testa alle pagine, i premi del Lotto per ogni sorte e la ritenuta sulle vincite, gli indirizzi delle pagine web dei risultati del Lotto e del SuperEnalotto e gli altri collegamenti del menu, l'inizio dell'intervallo di ricerca proposto all'avvio, l'immagine di sfondo della finestra principale e il testo scorrevole.
"OK" controlla i valori e li salva; se un valore non è valido il programma lo indica e non salva nulla. Le impostazioni si applicano subito a tutte le finestre.
$Sistemi condizionati
Il costruttore di sistemi del Lotto sviluppa i numeri scelti in colonne da giocare, integrali o ridotte.
Si segnano i numeri sulla griglia da 1 a 90; nell'elenco compaiono in ordine. Si sceglie il sistema dal catalogo, che propone per il numero di numeri scelti gli sviluppi integrali e i sistemi ridotti con la loro garanzia, e si preme "Elabora": le colonne compaiono nell'elenco con il loro numero.
Le condizioni filtrano le colonne: presenze di numeri, pari e dispari, numeri consecutivi e altre; il costo indica la spesa per la posta e le ruote scelte. Lo sviluppo si controlla contro i numeri di un'estrazione, scritti a mano o presi dall'ultima estrazione di una ruota, e si vede quante colonne hanno vinto e con quale sorte. I sistemi si salvano in file ".zqv" e si ricaricano; lo sviluppo si stampa come elenco o sulle schedine.
$Elementi comuni
Il filtro degli elementi comuni trova i numeri presenti in più elenchi.
Si incollano dagli appunti gli elenchi di numeri (ad esempio le previsioni di fonti diverse) oppure si scelgono gruppi fissi di numeri; "Filtra" conta quante volte compare ogni numero e riporta quelli presenti in almeno due elenchi, raggruppati per numero di presenze. I numeri sono letti come gruppi di cifre; quelli fuori dall'intervallo da 1 a 90 non vengono contati.
Il risultato si può stampare.
$Calcolo vincita
Il calcolo vincita dice quanto si vince con una giocata del Lotto.
Si indicano quanti numeri si sono giocati e su quante ruote, le poste per ciascuna sorte (estratto, ambo, terno, quaterna, cinquina, estratto determinato) e la sorte realizzata con quanti numeri indovinati. Il programma calcola le combinazioni vinte per ogni sorte, la vincita lorda con i premi impostati nelle opzioni, la ritenuta e la vincita netta, con il totale.
Da qui si può aprire la Contabilità per registrare la giocata.
$Contabilità
La contabilità tiene il registro delle proprie giocate: per ogni giocata la data, l'importo giocato, l'importo vinto e una nota.
Si scrive una nuova giocata nei campi e la si salva; una giocata si cancella con il tasto destro sulla sua riga. Le liste dell'anno e del mese filtrano l'elenco; in basso si leggono il totale giocato, il totale vinto e il saldo, in rosso quando è negativo.
L'elenco si stampa con il pulsante di stampa della barra degli strumenti.
$Cerchio ciclometrico
Il cerchio ciclometrico dispone i novanta numeri su una circonferenza e unisce con linee i numeri di un gruppo, per studiarne le distanze e le figure geometriche.
Si sceglie una ruota per vedere i numeri della sua ultima estrazione nell'intervallo, oppure si scrivono a mano fino a cinque numeri. Il programma traccia il poligono che li unisce, le diametrali (i numeri opposti sul cerchio) e le distanze tra numeri vicini. Le frecce ruotano i numeri a sinistra o a destra, per vedere figure uguali spostate sul cerchio.
Le opzioni scelgono che cosa disegnare; quando si sposta l'intervallo di ricerca il cerchio si aggiorna.
$Progressioni di gioco
La progressione calcola quanto puntare in ogni estrazione successiva perché, in caso di vincita, si recuperi tutto il giocato e si guadagni la percentuale voluta.
Si impostano con le barre la sorte, i numeri giocati, il numero di estrazioni, la posta iniziale, la percentuale di guadagno e le altre regole; il programma riempie la tabella con le date delle estrazioni, la posta di ogni colpo, la spesa accumulata, la vincita e l'utile netto. Quando il guadagno voluto non si può raggiungere, il calcolo lo dice invece di proseguire.
Le progressioni si salvano in file ".prg", si ricaricano e si stampano.
$10eLotto
Il menu 10eLotto raccoglie gli strumenti per questo gioco, le cui estrazioni il programma ricava da quelle del Lotto.
"Archivio e Tabellone" mostra le estrazioni di un anno con i venti numeri vincenti in ordine, pari e dispari e coppie consecutive, e il tabellone dei ritardi a una data scelta; si possono evidenziare numeri, formazioni classiche e le proprie serie.
"Tabelle Statistiche" calcola ritardi, ritardi storici e sortite di decine, figure, cadenze, controfigure, delle serie di una tabella personale, degli estratti e degli ambi.
Il costruttore di sistemi sviluppa i numeri scelti in colonne da dieci, con le condizioni e le poste per colonna, ne calcola il costo, le controlla contro un'estrazione o contro le ultime dell'archivio, le salva in file ".ten" e le stampa su schedina. Il prontuario riporta i moltiplicatori delle vincite.
$Archivio esteso
L'archivio esteso mostra in un'unica griglia tutte le estrazioni di un anno: una riga per estrazione, cinque colonne per ruota.
Si sceglie l'anno e si possono evidenziare un numero, le formazioni classiche o le proprie serie: le celle interessate si colorano e si vede a colpo d'occhio quando e dove sono usciti. La griglia si stampa con il pulsante di stampa della barra degli strumenti.
$Fasce ritardi
Le fasce di ritardo dividono i ritardi in intervalli (da due a sei fasce), con limiti regolabili con le barre collegate tra loro.
Per ogni ruota il programma conta quanti numeri cadono in ciascuna fascia e, scegliendo una fascia, ne mostra il dettaglio con i numeri che vi appartengono. Serve a vedere se una ruota ha molti numeri molto ritardatari o se i ritardi sono distribuiti in modo regolare.
$Schedina
La schedina stampa i numeri da giocare direttamente sulla schedina di gioco, segnando i punti al posto giusto.
I numeri si segnano con il mouse sull'immagine della schedina, si estraggono a caso dall'urna oppure si prendono dagli appunti, dove li mettono le finestre delle serie e dei sistemi. Si può stampare una schedina per ogni colonna dello sviluppo di un sistema.
Prima di stampare su schedine vere conviene fare una prova su carta comune e sovrapporla alla schedina, per controllare che i punti cadano nelle caselle.
$Analisi serie
L'analisi delle serie studia insieme più serie prese da fonti diverse: l'archivio delle serie, le tabelle personali, gli appunti e altre.
Si caricano le serie, si scelgono le ruote e le analisi da eseguire: le sortite per ambo o per terno ruota per ruota, le uscite vincenti con le date e altri riepiloghi. Il risultato mostra quali serie hanno reso di più nel tratto di archivio studiato.
$Serie
La finestra della serie studia un gruppo di numeri in dettaglio. Ogni serie aperta ha la sua finestra, numerata.
La griglia riporta per ogni numero il ritardo su ogni ruota e su tutte, e per la serie intera le statistiche di ambata, ambo, terno e quaterna: ritardo attuale, ritardo storico e sortite sull'intervallo di ricerca. La barra degli strumenti della finestra permette di salvare la serie, di passarla alla schedina, di aprirne lo sviluppo, i grafici e lo spoglio, e di stampare la griglia in orizzontale.
Una serie si apre da molte finestre del programma: basta scegliere un gruppo e premere "Elabora Serie", oppure fare doppio clic dove indicato.
$Tabellone dinamico
Il tabellone dinamico ripercorre le ultime estrazioni dell'intervallo e divide ogni ruota in diciotto caselle di cinque numeri ordinati per ritardo.
Per ogni casella si leggono le uscite, il ritardo e il ritardo storico, gli ambi formati dai numeri di una stessa casella e il confronto con quanto atteso dal caso. Una scheda propone le cinquine migliori, con un punteggio che premia le caselle molto presenti e poco in ritardo; un'altra segna dove stavano prima i numeri dell'ultima estrazione e fa lampeggiare le caselle arrivate al loro ritardo massimo.
$Prontuario formazioni
Il prontuario delle formazioni spiega le tredici formazioni classiche di numeri usate dal programma: decine, figure, cadenze, controfigure, quartine radicali, ambi gemelli, vertibili, terzine simmetriche, cinquine pentagonali, sestine esagonali, ambi complementari, consecutivi e simmetrici.
Scegliendo una formazione nell'elenco se ne leggono la regola di costruzione e l'elenco completo dei gruppi. È utile per capire che cosa studiano le finestre del menu Formazioni.
$Prontuario Vincite
Il prontuario delle vincite riporta, per una puntata di un euro su una ruota, la vincita lorda e netta di ogni sorte secondo quanti numeri si giocano, da 1 a 10.
I valori derivano dai premi e dalla ritenuta impostati nelle opzioni: il premio di una sorte si divide per il numero di combinazioni che la giocata contiene. Ad esempio, giocando tre numeri per ambo le combinazioni sono tre, e ognuna vince un terzo del premio dell'ambo. Scegliendo una sorte si vede la sua colonna evidenziata.
$
)guida";

}  // namespace

// Gives the whole document unsplit, from the "$" of the first title to the line break after the
// closing "$". The view points into a literal that lasts as long as the program, so callers may
// keep it, or parts of it, without copying and have nothing to free.
std::string_view TestoGuida() { return Testo; }

}  // namespace qn
